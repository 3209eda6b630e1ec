// The family form's launchers: which person and union each passes, what is
// refreshed afterwards, the printouts' items, and the person editor's
// follow-up requests.

#include <gtest/gtest.h>

#include "TreeCommandsHost.h"
#include "commands/FamilyFormCommands.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"

using namespace orma::commands;
using namespace orma::test;

namespace {

using Para = std::pair<int, int>;

// Drives the form's launchers and reads back from the host which forms they opened, as pairs of
// person and union where -1 stands for none. Refreshes are counted apart: zakladki for the tab
// lists, pulpity for the desktop page, wszystkie for every list. The shared fixture supplies the
// persons and unions, and this one adds two unions without a husband. A request from the person
// editor waits in host.polecenie and host.idPolecenia until OtworzFormularzRodzinny takes it.
class FamilyFormCommands : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        // Must come first: union 22 names person 41, whom this method does not create.
        TreeCommandsTest::SetUp();
        Zwiazek(b, 22, -1, 41); // Ola alone
        Zwiazek(b, 23, -1, -1); // nobody
        // Adding the unions must not count as a change of family links, or the desktop launchers
        // would refresh every list and the check for 0 would fail.
        b.ClearTreeDataChanged();
    }
};

} // namespace

TEST_F(FamilyFormCommands, PersonsTabAndPopupsChooseThePerson)
{
    host.zaznaczone[ListaRodzaj::Osoby] = {11};
    // This sender ignores the selected person and opens an empty form; the two calls after it use
    // the selection.
    BitBtnWidokRodznyOsobyClick(b, host, NadawcaFormularza::PustyFormularz);
    BitBtnWidokRodznyOsobyClick(b, host, NadawcaFormularza::Lista);
    Formularz1Click(b, host, ListaRodzaj::Osoby);
    EXPECT_EQ(host.formularze, (QList<Para>{{-1, -1}, {11, -1}, {11, -1}}));
    EXPECT_EQ(host.zakladki, 3);
    EXPECT_EQ(host.pulpity, 0);

    // A selected id that names nobody shows nothing; the lists still refresh.
    host.zaznaczone[ListaRodzaj::Osoby] = {999};
    BitBtnWidokRodznyOsobyClick(b, host, NadawcaFormularza::Lista);
    EXPECT_EQ(host.formularze.size(), 3);
    EXPECT_EQ(host.zakladki, 4);
    Formularz1Click(b, host, ListaRodzaj::Zrodla);
    EXPECT_EQ(host.formularze.size(), 3);
}

TEST_F(FamilyFormCommands, DesktopTakesItsPersonAndRebuildsThePage)
{
    BitBtnWidokRodznyOsobyClick(b, host, NadawcaFormularza::Pulpit, 12);
    BitBtnWidokRodznyOsobyClick(b, host, NadawcaFormularza::Pulpit, 777); // deleted since
    BitBtnWidokRodznyOsobyClick(b, host, NadawcaFormularza::PulpitPusty, 12);
    // Two forms from three calls: 777 is not found and opens none, and PulpitPusty opens an empty
    // form although 12 is passed. The page is rebuilt after each of the three.
    EXPECT_EQ(host.formularze, (QList<Para>{{12, -1}, {-1, -1}}));
    EXPECT_EQ(host.pulpity, 3);
    EXPECT_EQ(host.zakladki, 0);
    EXPECT_EQ(host.wszystkie, 0);
    b.MarkTreeDataChanged();
    BitBtnWidokRodznyOsobyClick(b, host, NadawcaFormularza::PulpitPusty);
    EXPECT_EQ(host.wszystkie, 1) << "family links changed: every list";
}

TEST_F(FamilyFormCommands, UnionsTabCentresOnTheHusbandElseTheWife)
{
    // Nothing is selected yet, which opens the empty form.
    BitBtnWidokRodznyZwiazkuClick(b, host);
    // 20 has a husband, so he is the centre; 22 has only a wife, so she is; 23 has neither and 999
    // does not exist, so both open nothing.
    for (const int id : {20, 22, 23, 999}) {
        host.zaznaczone[ListaRodzaj::Zwiazki] = {id};
        BitBtnWidokRodznyZwiazkuClick(b, host);
    }
    host.zaznaczone[ListaRodzaj::Zwiazki] = {22};
    Formularz1Click(b, host, ListaRodzaj::Zwiazki);
    EXPECT_EQ(host.formularze, (QList<Para>{{-1, -1}, {11, 20}, {41, 22}, {41, 22}}));
    // One refresh for the first call, four for the loop and one for the popup.
    EXPECT_EQ(host.zakladki, 6) << "the lists refresh even when nothing was shown";
}

TEST_F(FamilyFormCommands, PrintItemsPassTheirRecordAndTheFormsCheckBoxes)
{
    // -1 means no record is shown, and then nothing is printed.
    WydrukFormularzRodzinnyUkladDzieckaClick(host, -1);
    WydrukFormularzRodzinnyUkladZwiazkuClick(host, -1);
    EXPECT_TRUE(host.wydruki.isEmpty());
    host.pokazId = true;
    host.rodowe = false;
    WydrukFormularzRodzinnyUkladDzieckaClick(host, 11);
    // Changed between the two printouts to show that each reads the check box at the time of its
    // own call.
    host.pokazId = false;
    WydrukFormularzRodzinnyUkladZwiazkuClick(host, 20);
    ASSERT_EQ(host.wydruki.size(), 2);
    const auto& d = host.wydruki[0];
    EXPECT_TRUE(d.dziecko);
    EXPECT_EQ(d.osoba, 11);
    // The child layout passes a person and no union, the union layout below the reverse.
    EXPECT_EQ(d.zwiazek, -1);
    EXPECT_TRUE(d.id);
    EXPECT_FALSE(d.rodowe);
    EXPECT_TRUE(d.tytul.isEmpty());
    const auto& z = host.wydruki[1];
    EXPECT_FALSE(z.dziecko);
    EXPECT_EQ(z.osoba, -1);
    EXPECT_EQ(z.zwiazek, 20);
    EXPECT_FALSE(z.id);
}

TEST_F(FamilyFormCommands, EditorRequestsRunUntilNoneIsLeft)
{
    // No request is waiting: the result is false and no form opens.
    EXPECT_FALSE(OtworzFormularzRodzinny(b, host));
    EXPECT_TRUE(host.formularze.isEmpty());

    // In Jan's form the user opens Anna and asks for her family form.
    host.polecenie = 0;
    host.idPolecenia = 11;
    // This hook runs while the form is shown and leaves a new request. The old one must therefore
    // be cleared before the form opens; clearing it afterwards would wipe out the request for 12.
    // Anna's form leaves none, so the loop ends with polecenie at -1.
    host.wFormularzu = [this](int osoba, int) {
        if (osoba == 11) {
            host.idPolecenia = 12;
            host.polecenie = 0;
        }
    };
    EXPECT_TRUE(OtworzFormularzRodzinny(b, host));
    EXPECT_EQ(host.formularze, (QList<Para>{{11, -1}, {12, -1}}));
    EXPECT_EQ(host.polecenie, -1);
    EXPECT_EQ(host.zakladki, 2) << "persons tab active";

    // A request for a person who is gone shows nothing.
    host.polecenie = 0;
    host.idPolecenia = 777;
    host.aktywna = 0;
    // True although no form opened: the request was taken and used up.
    EXPECT_TRUE(OtworzFormularzRodzinny(b, host));
    EXPECT_EQ(host.formularze.size(), 2);
    // The desktop active: its page is rebuilt.
    host.polecenie = 0;
    host.idPolecenia = 41;
    OtworzFormularzRodzinny(b, host);
    // One rebuild over both requests made since aktywna became 0: the one for 777 added none.
    EXPECT_EQ(host.pulpity, 1);
    // A tree request without a kind does nothing and is not counted.
    host.polecenie = 1;
    EXPECT_FALSE(OtworzFormularzRodzinny(b, host));
    // The request is cleared even when it is not carried out, so it cannot come up again at the
    // next call.
    EXPECT_EQ(host.polecenie, -1);
}
