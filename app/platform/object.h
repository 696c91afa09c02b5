// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The minimal serializable object: a run-time class record (name, schema, creation) and Serialize.
#pragma once

#include <new>

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    unsigned m_wSchema;              // 1 for every serializable class of the program
    CObject* (*m_pfnCreateObject)(); // null when the class cannot be created by its record

    // A new object of the class, or null (no creation function, or memory exhausted).
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

// Creation function for CRuntimeClass::m_pfnCreateObject.
template <class T> CObject* CreateObjectOf() {
    return new (std::nothrow) T;
}

class CObject {
public:
    static constexpr unsigned kNoSchema = 0xFFFF; // CObject itself is not serialized by record
    static const CRuntimeClass classCObject;

    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    virtual ~CObject() = default;
    // Writes or reads nothing; serializable classes override it.
    virtual void Serialize(CArchive&) {}

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
