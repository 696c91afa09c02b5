// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files of the min-degree and B+ forms: their pages written exactly and read back exactly
// (separators and leaf chain included), every damage refused, the form through New, Copy and
// the tree-type dialog.
#include "doc_fixtures.h"

#include "document/tree_type_dlg.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "nodes/nod_factory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace doc_test;
using testing_seam::Ctl;

namespace {

const QString kBadFormat = QStringLiteral("Unexpected file format.");

// Every page of a tree as GetPages lists it: sizes, chain and keys as text, page after page.
struct PageList {
    unsigned levels = 0;
    std::vector<std::uint32_t> sizes;
    std::vector<std::uint32_t> chain;
    QStringList keys;
    friend bool operator==(const PageList&, const PageList&) = default;

    static PageList Of(const ZALT& tree) {
        tagPagesZALT pages;
        std::vector<const NodZALT*> keys;
        EXPECT_TRUE(tree.GetPages(pages, keys));
        PageList list{pages.shape.levels, pages.shape.sizes, pages.chain, {}};
        for (const NodZALT* key : keys)
            list.keys.append(nodes::FormatKey(*static_cast<const CNod*>(key)));
        return list;
    }
};

class FormFile : public ::testing::Test {
protected:
    void ExpectRefused(const QByteArray& bytes) {
        const std::size_t before = seam.Messages().size();
        EXPECT_FALSE(Read(bytes));
        ASSERT_EQ(seam.Messages().size(), before + 1);
        EXPECT_EQ(seam.Messages().back().text, kBadFormat);
    }
    testing_seam::ScriptedSeam seam;
};

// B+ of order 1 over 1, 2, 3: the root [2] over the leaves [1] and [2 3], chained.
const QByteArray kPlus123 = Words({0x200, 1, 1, 1, 1, 3, 2, 3, // header, 2 levels, 3 pages
                                   1, 0xFFFFFFFF, 2,           // the root: separator 2
                                   1, 2, 1,                    // leaf 1, then page 2
                                   2, 0xFFFFFFFF, 2, 3});      // leaf 2, the last
// Minimum degree 2 over 1 to 4: the root [2] over [1] and [3 4].
const QByteArray kMinDegree1234 = Words({0x100, 2, 1, 2, 1, 4, 2, 3, 1, 2, 1, 1, 2, 3, 4});

TEST_F(FormFile, WorkedExamplesAreWrittenByteForByte) {
    EXPECT_EQ(Write(*MakeDoc(1, kPointers, NOD_INT, {"1", "2", "3"}, formBPlus)).toHex(' '),
              kPlus123.toHex(' '));
    EXPECT_EQ(
        Write(*MakeDoc(2, kPointers, NOD_INT, {"1", "2", "3", "4"}, formMinDegree)).toHex(' '),
        kMinDegree1234.toHex(' '));
    EXPECT_EQ(Write(*MakeDoc(3, kPointers, NOD_COLOR, {}, formBPlus)),
              Words({0x201, 3, 1, 3, 1, 0, 0, 0}));
}

// Keys inserted in a scattered order, some taken out again, so that a B+ tree's separators name
// keys it no longer holds: the file gives back every page, separator and link, and writes the
// same bytes again.
TEST_F(FormFile, EveryFormRoundTripsItsPagesExactly) {
    QStringList ints;
    for (int i = 0; i < 60; ++i)
        ints.append(QString::number((i * 37) % 61 + 1));
    const QStringList colors = {"#FF0000", "#00FF00", "#0000FF", "#101010", "#FFFFFF",
                                "#123456", "#ABCDEF", "#000001", "#800000", "#808080"};
    const QStringList images = {"b.bmp",        "a.emf", "pictures/c.png", "d.wmf", "z.svg",
                                "C:\\x\\y.bmp", "m.gif", "e.bmp",          "f.bmp"};
    struct Case {
        int form;
        unsigned ord;
        int nodType;
        const QStringList* keys;
    };
    const Case cases[] = {
        {formMinDegree, 2, NOD_INT, &ints},   {formMinDegree, 3, NOD_COLOR, &colors},
        {formMinDegree, 2, NOD_BMP, &images}, {formBPlus, 1, NOD_INT, &ints},
        {formBPlus, 2, NOD_INT, &ints},       {formBPlus, 1, NOD_COLOR, &colors},
        {formBPlus, 1, NOD_BMP, &images},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "form " << c.form << ", " << c.ord << ", node type " << c.nodType);
        auto doc = MakeDoc(c.ord, kPointers, c.nodType, *c.keys, c.form);
        for (qsizetype i = 0; i < c.keys->size(); i += 3) {
            std::unique_ptr<CNod> key = nodes::ParseKey(c.nodType, (*c.keys)[i], nullptr);
            doc->m_pTree->Extract(key.get());
        }
        const PageList written = PageList::Of(*doc->m_pTree);
        const QByteArray bytes = Write(*doc);
        auto read = Read(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->m_pTree->Form(), c.form);
        EXPECT_EQ(read->m_pTree->Ord(), c.ord);
        EXPECT_EQ(read->m_pTree->Card(), doc->m_pTree->Card());
        EXPECT_TRUE(PageList::Of(*read->m_pTree) == written);
        EXPECT_TRUE(read->m_pTree->Verify().empty());
        EXPECT_EQ(Write(*read), bytes);
    }
}

TEST_F(FormFile, DamagedPagesAreRefused) {
    const auto with = [](QByteArray bytes, int word, std::uint32_t value) {
        return bytes.replace(word * 4, 4, Words({value}));
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a form code without a row", with(kPlus123, 0, 0x300)},
        {"a node-type code without a row", with(kPlus123, 0, 0x203)},
        {"a B+ tree in the cursor store", with(with(kPlus123, 2, 0), 4, 0)},
        {"a minimum degree of 1", with(with(kMinDegree1234, 1, 1), 3, 1)},
        {"a separator out of order", with(kPlus123, 10, 5)},
        {"a chain that skips a leaf", with(kPlus123, 12, 0xFFFFFFFF)},
        {"a chain that names the root", with(kPlus123, 12, 0)},
        {"keys out of order within a page", with(kMinDegree1234, 13, 5)},
        {"a key count other than the leaves'", with(kPlus123, 5, 4)},
        {"one level too many", with(kPlus123, 6, 3)},
        {"a page too full", with(with(kMinDegree1234, 12, 4), 5, 5) + Words({5})},
        {"a page too empty", with(with(with(kPlus123, 11, 0), 7, 3), 5, 2).remove(13 * 4, 4)},
        {"a byte after the last page", kPlus123 + QByteArray(1, '\0')},
        {"fewer pages than the tree needs", with(kPlus123, 7, 2).left(14 * 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c.bytes);
    }
    for (qsizetype size = 0; size < kPlus123.size(); ++size) {
        SCOPED_TRACE(testing::Message() << "cut to " << size << " bytes");
        ExpectRefused(kPlus123.left(size));
    }
}

// The copy New makes with Shift held: the same form, parameter and pages, and a tree of its own.
TEST_F(FormFile, ACopyKeepsItsFormAndPages) {
    for (const auto& [form, ord] : {std::pair{formBPlus, 1u}, std::pair{formMinDegree, 2u}}) {
        SCOPED_TRACE(form);
        auto source =
            MakeDoc(ord, kPointers, NOD_INT, {"5", "1", "9", "3", "7", "2", "8", "4", "6"}, form);
        g_pCopySource = source->m_pTree;
        CKorvelDoc copy;
        const bool made = copy.OnNewDocument();
        g_pCopySource = nullptr;
        ASSERT_TRUE(made);
        EXPECT_EQ(copy.m_pTree->Form(), form);
        EXPECT_EQ(copy.m_pTree->Ord(), ord);
        EXPECT_TRUE(PageList::Of(*copy.m_pTree) == PageList::Of(*source->m_pTree));
        source.reset();
        EXPECT_TRUE(copy.m_pTree->Verify().empty()) << "no page of the source's";
        EXPECT_EQ(Keys(copy), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    }
}

// The dialog's form: "&Cursors" goes with the classic form only, and the order box is the
// degree's for a minimum-degree tree, which takes no degree below 2.
TEST_F(FormFile, TheDialogsFormDecidesStoreAndParameter) {
    g_dlgTreeType = CBTreeTypeDlg{};
    g_dlgTreeType.m_nImpl = kCursors;
    seam.ExpectModal([](QDialog& wnd) {
        auto* cursors = Ctl<QRadioButton>(wnd, 1000);
        auto* orderGroup = qobject_cast<QGroupBox*>(Ctl<QComboBox>(wnd, 1006)->parentWidget());
        const std::pair<int, const char*> radios[] = {
            {1007, "Cla&ssic"}, {1008, "&Minimum degree"}, {1009, "&B+ tree"}};
        for (const auto& [id, text] : radios) {
            ASSERT_TRUE(Ctl<QRadioButton>(wnd, id)) << id;
            EXPECT_EQ(Ctl<QRadioButton>(wnd, id)->text(), text);
        }
        EXPECT_TRUE(Ctl<QRadioButton>(wnd, 1007)->isChecked());
        EXPECT_TRUE(cursors->isChecked() && cursors->isEnabled());
        Ctl<QRadioButton>(wnd, 1009)->click();
        EXPECT_FALSE(cursors->isEnabled());
        EXPECT_TRUE(Ctl<QRadioButton>(wnd, 1001)->isChecked());
        EXPECT_EQ(orderGroup->title(), " &Order");
        Ctl<QComboBox>(wnd, 1006)->setEditText("1");
        Ctl<QRadioButton>(wnd, 1008)->click();
        EXPECT_EQ(orderGroup->title(), " Minimum &degree");
        EXPECT_EQ(Ctl<QComboBox>(wnd, 1006)->currentText(), "2") << "no degree below 2";
        Ctl<QComboBox>(wnd, 1006)->setEditText("1"); // typed: said when OK is pressed
        Ctl<QPushButton>(wnd, 1)->click();
    });
    seam.ExpectModal([](QDialog& wnd) {
        EXPECT_TRUE(Ctl<QRadioButton>(wnd, 1008)->isChecked()) << "the last choice comes back";
        EXPECT_FALSE(Ctl<QRadioButton>(wnd, 1000)->isEnabled());
        Ctl<QComboBox>(wnd, 1006)->setEditText("3");
        Ctl<QPushButton>(wnd, 1)->click();
    });
    CKorvelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].text, CKorvelDoc::MsgParameterTooSmall(formMinDegree));
    EXPECT_EQ(seam.Messages()[0].text, "A B-tree of minimum degree needs a degree of at least 2.");
    EXPECT_EQ(doc.m_pTree->Form(), formMinDegree);
    EXPECT_EQ(doc.m_pTree->Ord(), 3u);
    EXPECT_EQ(doc.m_pTree->Type(), kPointers);
    EXPECT_EQ(doc.m_pTree->MaxKeys(), 5u);
    g_dlgTreeType = CBTreeTypeDlg{};
}

} // namespace
