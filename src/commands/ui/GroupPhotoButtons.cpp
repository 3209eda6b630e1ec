/*
 * Holds the group-photo part of the command host and ties the tab's controls to the group-photo
 * commands. A control calls a command with the database and the host; the command calls back into
 * the host methods here when it needs a file choice, the photo editor or the properties dialog.
 * Those methods pass the call to replaceable hooks, and a hook that is not set counts as a refusal
 * or as nothing to do. The file choice alone has a fallback, the standard Qt dialog.
 */
#include "commands/ui/GroupPhotoButtons.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFileDialog>
#include <QListView>
#include <QTableView>
#include <QTreeView>

#include "commands/GroupPhotoCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/MultimediaWiring.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "shell/RecordLists.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace orma::commands;

// ---- the host's group-photo part ----------------------------------------------------------

QStringList MainWindowCommandHost::WybierzZdjeciaGrupowe()
{
    // A set hook replaces the dialog completely, its empty answer included. The Qt dialog also
    // gives an empty list when the user cancels.
    if (m_uslugi.wybierzZdjeciaGrupowe)
        return m_uslugi.wybierzZdjeciaGrupowe();
    return QFileDialog::getOpenFileNames(
        &m_okno, QCoreApplication::translate("TFormSlownikDrzew", "Wskaż zdjęcie grupowe"), QString(),
        QCoreApplication::translate("TFormSlownikDrzew",
                                    "Wszystkie pliki (*.jpg *.jpeg *.jfif *.gif *.png *.bmp);;"
                                    "JPEG/JFIF (*.jpg *.jpeg *.jfif);;PNG (*.png);;Bitmaps (*.bmp)"));
}

void MainWindowCommandHost::EdytorZdjeciaGrupowego(ZG_Zdjecie& kopia, bool wstawianie)
{
    // Without an editor hook the copy stays as it was, and the caller gets no sign of it.
    if (zdjeciaGrupowe.edytor)
        zdjeciaGrupowe.edytor(kopia, wstawianie);
}

bool MainWindowCommandHost::WlasciwosciZdjeciaGrupowego(orma::media::PhotoProperties& wartosci)
{
    // The test of the hook must come first, as calling an empty std::function throws. With no hook
    // the answer is false, the same as a refusal.
    return zdjeciaGrupowe.wlasciwosci && zdjeciaGrupowe.wlasciwosci(wartosci);
}

bool MainWindowCommandHost::NumeryZmienione() const
{
    // Reads the flag that UstawNumeryZmienione sets. The two hooks belong together: with neither
    // set, a change is dropped there and false is read here.
    return zdjeciaGrupowe.numeryZmienione && zdjeciaGrupowe.numeryZmienione();
}

void MainWindowCommandHost::UstawNumeryZmienione(bool zmienione)
{
    if (zdjeciaGrupowe.ustawNumeryZmienione)
        zdjeciaGrupowe.ustawNumeryZmienione(zmienione);
}

// ---- the controls ---------------------------------------------------------------------------

void PodlaczZdjeciaGrupowe(MainWindowCommands& polecenia)
{
    TFormSlownikDrzew& okno = polecenia.Okno();
    CommandHost& host = polecenia.Host();
    const auto baza = []() -> KVBaza& { return ProgramDatabase(); };
    const bool przegladarka = WersjaPrzegladarki();
    constexpr int lista = ListaRodzaj::ZdjeciaGrupowe;

    const auto dodaj = [&host, baza] { DodajzdjecieGrupowe(baza(), host); };
    // False here, for the button and the double clicks, against true for Enter below.
    const auto edytuj = [&host, baza] { edytujZdjecieGrupowe(baza(), host, false); };
    const auto pokaz = [&host, baza] { PowiekszZdjecieGrupowe(baza(), host); };
    polecenia.NaPrzycisk(QStringLiteral("BitBtn11"), dodaj);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnEdytujZG"), edytuj);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnUsunZG"), [&host, baza] { BitBtnUsunZGClick(baza(), host); });
    polecenia.NaPrzycisk(QStringLiteral("Wlasciwosci"), [&host, baza] { BitBtnWlasciwosciZGClick(baza(), host); });
    polecenia.NaPrzycisk(QStringLiteral("BitBtn10"), pokaz);
    // The button's state is set in both editions, so it does not depend on how the form was made.
    if (QAbstractButton* b = okno.Przycisk(QStringLiteral("BitBtn11")))
        b->setEnabled(!przegladarka);
    // In the viewer edition adding and deleting get no list handlers, in step with the disabled
    // add button.
    if (!przegladarka) {
        // The wrapper supplies the result that NaDodaj's handler returns; dodaj itself returns
        // nothing.
        polecenia.NaDodaj(lista, [dodaj] {
            dodaj();
            return true;
        });
        polecenia.NaUsun(lista, [&host, baza] {
            BitBtnUsunZGClick(baza(), host);
            return true;
        });
    }
    // Enter edits as the command run after adding does: inserting markers.
    polecenia.NaEnter(okno.ListaWgIndeksu(lista), [&host, baza] { edytujZdjecieGrupowe(baza(), host, true); });
    polecenia.NaDwuklik(okno.ListaWgIndeksu(lista), edytuj);
    polecenia.NaDwuklik(okno.WidokKafelkow(lista), edytuj);
    NaKliknieciuObrazka(okno.PodgladZdjecia(lista), pokaz);
    // The same lambda as for the button and the click on the preview, so the three show the photo
    // alike.
    polecenia.Cele().groupPhotoViewer = pokaz;
    if (auto* osoby = okno.findChild<QTreeView*>(QStringLiteral("ListViewZgListaOsob"))) {
        QObject::connect(osoby, &QTreeView::doubleClicked, &polecenia, [&host, baza](const QModelIndex& i) {
            // The id is read from the first column, whichever one was clicked: a double click in
            // column 2 of row 5 reads column 0 of row 5.
            const QModelIndex pierwsza = i.sibling(i.row(), 0);
            const QVariant id = pierwsza.data(orma::lists::IdRole);
            // A row that carries no id is passed over; toInt would turn the missing value into 0
            // and open a wrong person.
            if (id.isValid())
                ListViewZgListaOsobDblClick(baza(), host, id.toInt());
        });
    }
    // The multimedia tab's conversion of a picture opens the new photo here.
    MainWindowCommandHost::multimedia.edytujZdjecieGrupowe = [&host, baza](int id) {
        // The hook is a static member and outlives this call, while it refers to the host; it must
        // not be called once the host is gone. Wiring a second window would replace it.
        EdytujZdjecieGrupoweId(baza(), host, id, false);
    };
}
