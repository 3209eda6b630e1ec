#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "foundation/ui/FormSelectFamily.h"
#include "foundation/Messages.h"

namespace {

class FormSelectFamilyTest : public ::testing::Test
{
public:
    void TearDown() override { TFormSelectFamily::editFamilyList = nullptr; }

    QStringList ticked() const
    {
        QStringList names;
        for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = window.ListView1->topLevelItem(i);
            if (item->checkState(0) == Qt::Checked)
                names.append(item->text(0));
        }
        return names;
    }

    orma::MessageScriptScope script;
    TFormSelectFamily window;
    QStringList families{QStringLiteral("Kowalski"), QStringLiteral("Kowalskich"), QStringLiteral("Nowak"),
                         QStringLiteral("nowak"),    QStringLiteral("Nowak "),     QStringLiteral("Wiśniewski")};
};

} // namespace

TEST_F(FormSelectFamilyTest, OpensInFamilyMode)
{
    window.WybierzZListy(&families, QString());
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wybór z listy"));
    EXPECT_EQ(window.ButtonZapisz->text(), QStringLiteral("Wybierz"));
    EXPECT_TRUE(window.ButtonZapisz->isDefault());
    EXPECT_EQ(window.Button1->text(), QStringLiteral("Zamknij"));
    EXPECT_TRUE(window.Button2->isVisible());
    EXPECT_TRUE(window.LabelRodziny->isVisible());
    EXPECT_FALSE(window.LabelDrzewa->isVisible());
    EXPECT_EQ(window.ListView1->topLevelItemCount(), families.size());
    EXPECT_TRUE(window.ListView1->isColumnHidden(1));
}

TEST_F(FormSelectFamilyTest, SelectionTicksWholeNamesOnlyAndWynikJoinsThemInListOrder)
{
    struct Case
    {
        QString selection;
        QStringList ticked;
        QString wynik;
    };
    const Case cases[] = {
        {QStringLiteral("Nowak;Kowalski"), {"Kowalski", "Nowak"}, QStringLiteral("Kowalski;Nowak")},
        // A prefix, another letter case or a trailing blank is another name.
        {QStringLiteral("Kowalsk;NOWAK;Wiśniewski "), {}, QString()},
        {QStringLiteral("Wiśniewski"), {"Wiśniewski"}, QStringLiteral("Wiśniewski")},
        {QString(), {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.selection));
        window.Wynik = QStringLiteral("old");
        window.WybierzZListy(&families, c.selection);
        window.show();
        EXPECT_EQ(ticked(), c.ticked);
        window.ButtonZapiszClick();
        // Nothing ticked still confirms, with an empty result.
        EXPECT_EQ(window.Wynik, c.wynik);
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(FormSelectFamilyTest, SpeedButtonsTickAndClearEveryEntry)
{
    window.WybierzZListy(&families, QStringLiteral("Nowak"));
    window.show();
    window.SpeedButton1->click();
    EXPECT_EQ(ticked(), families);
    window.SpeedButton1Click(window.SpeedButton2);
    EXPECT_TRUE(ticked().isEmpty());
    window.SpeedButton1Click(window.SpeedButton1);
    window.ButtonZapiszClick();
    EXPECT_EQ(window.Wynik, families.join(QLatin1Char(';')));
}

TEST_F(FormSelectFamilyTest, ZamknijAndEscCancel)
{
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc);
        window.Wynik = QStringLiteral("Nowak");
        window.WybierzZListy(&families, QStringLiteral("Kowalski"));
        window.show();
        if (esc) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&window, &key);
        } else {
            window.Button1->click();
        }
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.Wynik, QStringLiteral("Nowak"));
    }
}

TEST_F(FormSelectFamilyTest, EditingTheListShowsItAgainWithTheFirstSelection)
{
    window.editFamilyList = [this](QWidget*) { families.append(QStringLiteral("Zieliński")); };
    window.WybierzZListy(&families, QStringLiteral("Nowak"));
    window.show();
    window.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked); // dropped by the edit
    window.Button2Click();
    EXPECT_EQ(window.ListView1->topLevelItemCount(), families.size());
    EXPECT_EQ(window.ListView1->topLevelItem(families.size() - 1)->text(0), QStringLiteral("Zieliński"));
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("Nowak")});
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FormSelectFamilyTest, TreeModeListsNamesWithIds)
{
    window.WybierzZListy(&families, QStringLiteral("Nowak"));
    window.AddItem(true, QStringLiteral("ignored"), 99);
    window.AddItem(false, QStringLiteral("Drzewo Nowaków"), 12);
    window.AddItem(false, QStringLiteral("Drzewo Kowalskich"), 40);
    window.show();
    EXPECT_FALSE(window.Button2->isVisible());
    EXPECT_FALSE(window.LabelRodziny->isVisible());
    EXPECT_TRUE(window.LabelDrzewa->isVisible());
    EXPECT_FALSE(window.ListView1->isColumnHidden(1));
    ASSERT_EQ(window.ListView1->topLevelItemCount(), 2);
    const QTreeWidgetItem* second = window.ListView1->topLevelItem(1);
    EXPECT_EQ(second->text(1), QStringLiteral("40"));
    EXPECT_EQ(second->data(0, TFormSelectFamily::NumberRole).toInt(), 40);
    EXPECT_TRUE(ticked().isEmpty());

    window.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    window.ButtonZapiszClick();
    EXPECT_EQ(window.Wynik, QStringLiteral("Drzewo Kowalskich"));
}

TEST_F(FormSelectFamilyTest, ModalDisplayIsAnsweredFromTheScript)
{
    window.WybierzZListy(&families, QStringLiteral("Kowalski"));
    orma::MessageScript::push(orma::Button::Ok, QStringLiteral("Wiśniewski;Nowak"));
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(window.Wynik, QStringLiteral("Nowak;Wiśniewski"));

    window.Wynik.clear();
    orma::MessageScript::push(orma::Button::Cancel);
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_TRUE(window.Wynik.isEmpty());

    const orma::MessageRecord& record = orma::MessageScript::records().last();
    EXPECT_EQ(record.kind, orma::MessageKind::ListPick);
    EXPECT_EQ(record.text, QStringLiteral("Lista rodzin"));
    EXPECT_EQ(record.detail, families.join(QLatin1Char(';')));
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}
