// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key types, one row each. Every place that depends on a tree's node type reads its row: the
// factory (CreateNod), keys as text (key_text.h), the tree-type dialog's radios, the document's
// open and new, the .btr reader's size check, the history's keys, the picture writer and
// korvel-cli's usage text and JSON lines. A new key type is its CNod class and one row in
// key_types.cpp, nothing else.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <span>

class CNod;
class NodZALT;
struct CRuntimeClass;

namespace nodes {

struct KeyType {
    // The node-type code: the first value of a .btr file, the tree's m_nNodType and the index of
    // the type's radio in the tree-type dialog. Invariant: row i has code i.
    int code;
    const char* cliName;     // korvel-cli's --type and info: "int"
    const char* dialogLabel; // the tree-type dialog's radio, with its mnemonic: "&Integer"
    const char* textForm;    // how korvel-cli's usage says keys are written: "integers in decimal"
    // The class of the keys: CreateNod makes them by its creation function, and a key's row is
    // found by its class. Each key writes and reads its own .btr record (Serialize).
    const CRuntimeClass* keyClass;
    // A new key holding `text`; null and *error set when the text is no key of this type.
    std::unique_ptr<CNod> (*parse)(const QString& text, QString* error);
    QString (*format)(const CNod& key); // the text parse reads back to an equal key
    int recordBytes;                    // every .btr record's size in bytes; 0: no fixed size
    // How the history keeps the keys: as one 32-bit word each (both set), or as copies (both null).
    bool (*toWord)(const NodZALT& key, std::uint32_t& word); // false: not a key of this class
    NodZALT* (*fromWord)(std::uint32_t word);                // null when memory runs out
    bool jsonNumber;  // korvel-cli's JSON shows a key as a number (its text is decimal digits)
    bool greyPicture; // a picture of these keys alone has grey levels only (text and lines)
};

// All rows, in code order.
std::span<const KeyType> KeyTypes();
// The row of a code, a key's class or a korvel-cli name; null when there is none.
const KeyType* KeyTypeOf(int code);
const KeyType* KeyTypeOf(const CNod& key);
const KeyType* KeyTypeNamed(const QString& cliName);

} // namespace nodes
