// The main window's side of the person editor: what the editor asks of it
// (list refresh, caption, the tree-kind menu) and the follow-up requests the
// editor leaves when it closes (the family form, a tree).

#include "shell/ui/TFormSlownikDrzew.h"

#include <QMenu>

#include "editors/PersonEditor.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"

namespace {

class MainWindowPersonHost : public PersonEditorHost
{
public:
    explicit MainWindowPersonHost(TFormSlownikDrzew& okno)
        : m_okno(okno)
    {
    }
    ~MainWindowPersonHost() override
    {
        if (PersonEditor::Host() == this)
            PersonEditor::SetHost(nullptr);
    }
    void OdswiezListeOsob(int idOsoby) override { m_okno.OdswiezListeOsob(idOsoby, true); }
    void UstawTytulOkna() override { m_okno.UstawTytulOkna(); }
    void UstawIdOsobyPolecenia(int idOsoby) override { m_okno.IdOsobyPolecenia = idOsoby; }
    bool MaFormularzRodzinny() const override { return static_cast<bool>(TFormSlownikDrzew::familyForm); }
    bool MaDrzewoOsoby() const override { return static_cast<bool>(TFormSlownikDrzew::personTree); }
    void UtworzDrzewoOsoby(const QPoint& pozycja, int idOsoby) override
    {
        m_okno.WybranyWidokDrzewa = 0;
        m_okno.MenuWidokuZEdytora = true;
        m_okno.UtworzDrzewoOsoby(pozycja, idOsoby);
    }
    bool WybranoWidokDrzewa() const override { return m_okno.WybranyWidokDrzewa != 0; }

private:
    TFormSlownikDrzew& m_okno;
};

} // namespace

void TFormSlownikDrzew::InstallPersonEditorHost()
{
    m_hostEdytoraOsoby = std::make_shared<MainWindowPersonHost>(*this);
    PersonEditor::SetHost(m_hostEdytoraOsoby.get());
}

void TFormSlownikDrzew::UtworzDrzewoOsoby(const QPoint& pozycja, int idOsoby)
{
    IdOsobyPolecenia = idOsoby;
    TDaneOsoby* osoba = ProgramDatabase().FindOsoba(idOsoby);
    if (!osoba || !m_menuDrzewa)
        return;
    WypelnijMenuDrzewa(*osoba);
    m_menuDrzewa->popup(pozycja);
}

void TFormSlownikDrzew::WybierzRodzajDrzewa(int rodzaj, int idOsoby)
{
    if (MenuWidokuZEdytora) {
        MenuWidokuZEdytora = false;
        WybranyWidokDrzewa = rodzaj;
        if (PersonEditor* edytor = ProgramPersonEditor())
            edytor->PokazDrzewoOsoby(false);
        return;
    }
    Drzewoprzodkwipotomkw1Click(rodzaj, idOsoby);
}

bool TFormSlownikDrzew::OtworzFormularzRodzinny()
{
    PersonEditor* edytor = ProgramPersonEditor();
    if (!edytor)
        return false;
    const int poczatek = edytor->Polecenie;
    const bool wynik = poczatek == 0 || (poczatek == 1 && WybranyWidokDrzewa != 0);
    // A person editor opened from the family form may leave a new request.
    while (edytor->Polecenie != -1) {
        const int polecenie = edytor->Polecenie;
        edytor->Polecenie = -1;
        if (polecenie == 0) {
            const int id = IdOsobyPolecenia;
            if (familyForm && ProgramDatabase().FindOsoba(id)) {
                familyForm(id);
                OdswiezWszystkieListy();
            }
        } else if (polecenie == 1) {
            const int rodzaj = WybranyWidokDrzewa;
            WybranyWidokDrzewa = 0;
            if (rodzaj != 0 && personTree)
                personTree(rodzaj, IdOsobyPolecenia);
        }
    }
    return wynik;
}
