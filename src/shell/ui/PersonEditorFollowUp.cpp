// The main window's side of the person editor: what the editor asks of it
// (list refresh, caption, the tree-kind menu). The follow-up requests the
// editor leaves when it closes are carried out by the commands' library.

#include "shell/ui/TFormSlownikDrzew.h"

#include "editors/PersonEditor.h"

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
    bool MaFormularzRodzinny() const override
    {
        return static_cast<bool>(m_okno.Services().polecenieDrzew.otworzFormularzRodzinny);
    }
    bool MaDrzewoOsoby() const override
    {
        return static_cast<bool>(m_okno.Services().polecenieDrzew.utworzDrzewoOsoby);
    }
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
