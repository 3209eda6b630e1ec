#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

#include "TestSupport.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "platform/Registry.h"
#include "shell/ui/TFormEdycjaNarzedzia.h"
#include "shell/ui/TFormKonfiguratorNarzedzi.h"

namespace {

using orma::MessageAnswer;
using orma::MessageScript;

// The user fills the edit dialog and presses "Zapisz".
MessageAnswer fill(const QString& name, const QString& program)
{
    MessageAnswer a;
    a.button = orma::Button::Ok;
    a.act = [=](QDialog& d) {
        auto& e = static_cast<TFormEdycjaNarzedzia&>(d);
        e.AdvEditNazwa->setText(name);
        e.AdvFileNameEditProgram->setText(program);
        e.ButtonZapiszClick();
    };
    return a;
}

class ToolConfiguratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Registry().DeleteKey(QStringLiteral("Tools"));
        form = std::make_unique<TFormKonfiguratorNarzedzi>();
    }
    void TearDown() override
    {
        form.reset();
        Registry().DeleteKey(QStringLiteral("Tools"));
    }
    QStringList names() const
    {
        QStringList result;
        for (const Narzedzie& n : form->Narzedzia())
            result << n.Nazwa;
        return result;
    }
    void select(int row) { form->ListViewTools->setCurrentItem(form->ListViewTools->topLevelItem(row)); }

    orma::MessageScriptScope script;
    std::unique_ptr<TFormKonfiguratorNarzedzi> form;
};

TEST_F(ToolConfiguratorTest, AddEditAndTheEditDialogsChecks)
{
    EXPECT_FALSE(form->BitBtnEdytuj->isEnabled());
    EXPECT_FALSE(form->SpeedButtonGora->isEnabled());

    MessageScript::push(fill(QStringLiteral("Notatnik"), QStringLiteral("/usr/bin/notatnik")));
    form->BitBtnDodajClick();
    MessageScript::push(orma::Button::Cancel); // closed without saving
    form->BitBtnDodajClick();
    MessageScript::push(fill(QString(), QStringLiteral("/x"))); // no name
    form->BitBtnDodajClick();
    MessageScript::push(fill(QStringLiteral("Bez programu"), QString()));
    form->BitBtnDodajClick();
    EXPECT_EQ(names(), QStringList{QStringLiteral("Notatnik")});
    const QStringList texts = MessageScript::texts();
    EXPECT_EQ(GetTekst(33), QStringLiteral("Podaj nazwę!"));
    EXPECT_TRUE(texts.contains(GetTekst(33)));
    EXPECT_TRUE(texts.contains(GetTekst(34)));

    select(0);
    MessageScript::push(fill(QStringLiteral("Strona"), QStringLiteral("https://example.org/")));
    form->BitBtnEdytujClick();
    ASSERT_EQ(form->Narzedzia().size(), 1);
    EXPECT_EQ(form->Narzedzia()[0].Nazwa, QStringLiteral("Strona"));
    EXPECT_EQ(form->Narzedzia()[0].Sciezka, QStringLiteral("https://example.org/"));
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

TEST_F(ToolConfiguratorTest, MovesDeletesAndWritesTheListAtTheEndOfTheRun)
{
    for (const char* n : {"A", "B", "C"}) {
        MessageScript::push(fill(QString::fromLatin1(n), QStringLiteral("/p/") + QString::fromLatin1(n)));
        form->BitBtnDodajClick();
    }
    select(0);
    EXPECT_FALSE(form->SpeedButtonGora->isEnabled());
    EXPECT_TRUE(form->SpeedButtonDol->isEnabled());
    form->SpeedButtonGoraClick(); // the first row cannot go up
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    form->SpeedButtonDolClick();
    form->SpeedButtonDolClick();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_EQ(form->ListViewTools->currentItem()->text(0), QStringLiteral("A")); // stays selected
    EXPECT_FALSE(form->SpeedButtonDol->isEnabled());
    form->SpeedButtonDolClick(); // nor the last one down
    EXPECT_EQ(names().last(), QStringLiteral("A"));

    select(1);
    MessageScript::push(orma::Button::No);
    form->BitBtnUsunClick();
    EXPECT_EQ(names().size(), 3);
    MessageScript::push(orma::Button::Yes);
    form->BitBtnUsunClick();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_TRUE(MessageScript::texts().contains(GetTekst(54)));

    QMenu menu;
    form->BuildMenu(&menu);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("A"));

    form.reset(); // the end of the run writes the list
    const QList<Narzedzie> stored = WczytajNarzedzia();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].Sciezka, QStringLiteral("/p/B"));
    form = std::make_unique<TFormKonfiguratorNarzedzi>(); // the next run reads it
    EXPECT_EQ(names(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
}

} // namespace
