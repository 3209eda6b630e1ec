/*
 * Implements the host's multimedia part and ties the multimedia controls to their commands. The
 * host methods answer from the main window's lists and file dialogs, or forward to the callbacks
 * in the static multimedia struct, which count as declined while unset. PodlaczMultimedia
 * registers handlers on a MainWindowCommands object; each one fetches the program database when it
 * runs and passes it to a command function together with the host, through which the command can
 * reach the window.
 */
#include "commands/ui/MultimediaWiring.h"

#include "commands/MultimediaCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "shell/RecordLists.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QListView>
#include <QFileDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

using namespace orma::commands;

// ---- the host's multimedia part -----------------------------------------------------------

QStringList MainWindowCommandHost::WybierzPlikiMultimediow()
{
    // A supplied picker takes the place of the dialog entirely. Cancelling the dialog gives an
    // empty list.
    if (m_uslugi.wybierzPliki)
        return m_uslugi.wybierzPliki();
    return QFileDialog::getOpenFileNames(&m_okno, QString(), QString(),
                                         QCoreApplication::translate("TFormSlownikDrzew", "Wszystkie pliki (*)"));
}

int MainWindowCommandHost::WierszListy(int lista, int id) const
{
    const orma::lists::RecordListModel* m = m_okno.ModelListy(lista);
    // An id of -1 stands for no record and is never looked up; a list without a model gives -1
    // too.
    return m && id != -1 ? m->RowOfId(id) : -1;
}

int MainWindowCommandHost::IdWiersza(int lista, int wiersz) const
{
    const orma::lists::RecordListModel* m = m_okno.ModelListy(lista);
    // The range check lets a -1 from WierszListy pass through as -1. With 5 rows, 0 to 4 are
    // looked up and 5 gives -1.
    return m && wiersz >= 0 && wiersz < m->rowCount() ? m->IdOfRow(wiersz) : -1;
}

bool MainWindowCommandHost::ListaZgrupowana(int lista) const
{
    // Only the multimedia list can be grouped; for other lists the answer is false whatever the
    // grouping mode.
    return lista == ListaRodzaj::Zdjecia && m_okno.TrybGrupowania() != 0;
}

QList<RaportItem> MainWindowCommandHost::KolumnyListy(int lista) const
{
    QList<RaportItem> kolumny;
    const orma::lists::RecordListModel* m = m_okno.ModelListy(lista);
    const QTableView* v = m_okno.ListaWgIndeksu(lista);
    if (!m || !v)
        return kolumny;
    // Column 0 of the model is the hidden one; the rest in the order shown.
    const QHeaderView* h = v->horizontalHeader();
    // Walks the header by visual position, so columns the user has dragged come out as seen. If
    // the header shows logical columns 0, 3, 1, 2, the result holds Kolumny() entries 2, 0, 1.
    for (int wizualna = 0; wizualna < h->count(); ++wizualna) {
        const int c = h->logicalIndex(wizualna);
        // Skips the hidden column 0 and an invalid -1, and keeps the index c - 1 below within
        // Kolumny().
        if (c <= 0 || c > m->Kolumny().size())
            continue;
        const orma::lists::Kolumna& k = m->Kolumny()[c - 1];
        // A hidden column stays in the result with width 0, so its place in the order is kept.
        AddRaportItem(kolumny, k.caption, k.fieldId, v->isColumnHidden(c) ? 0 : v->columnWidth(c), QString());
    }
    return kolumny;
}

QString MainWindowCommandHost::WybierzPlikZapisu(const QString& plik, const QString& filtr)
{
    if (m_uslugi.wybierzPlikZapisu)
        return m_uslugi.wybierzPlikZapisu(plik, filtr);
    // The proposed path goes in as the dialog's starting selection; cancelling returns an empty
    // string.
    return QFileDialog::getSaveFileName(&m_okno, QString(), plik, filtr);
}

bool MainWindowCommandHost::EdytujMultimedium(int idZdjecia, int wiersz, bool sasiedzi)
{
    if (!multimedia.edytujMultimedium)
        return false;
    TFormSlownikDrzew* okno = &m_okno;
    // Left empty unless neighbours are wanted, which tells the editor that it cannot walk the
    // list.
    std::function<void(int, int)> odswiez;
    // The list argument is ignored because the refresh is always that of the multimedia list,
    // moved to the given record.
    if (sasiedzi)
        odswiez = [okno](int, int id) { okno->OdswiezListeMultimediow(id, true); };
    return multimedia.edytujMultimedium(idZdjecia, wiersz, odswiez);
}

bool MainWindowCommandHost::PokazMultimedium(int idZdjecia)
{
    return multimedia.pokazMultimedium && multimedia.pokazMultimedium(idZdjecia);
}

bool MainWindowCommandHost::AktualizujLacza()
{
    return multimedia.aktualizujLacza && multimedia.aktualizujLacza();
}

bool MainWindowCommandHost::ImportWersjiStacjonarnej()
{
    return multimedia.importWersjiStacjonarnej && multimedia.importWersjiStacjonarnej();
}

void MainWindowCommandHost::ZakonczProgram()
{
    // The data on disk is the imported one now: nothing is asked or saved.
    m_okno.UstawZamknijBezPytan(true);
    // close() delivers the close event before it returns, so the flag above has to be set first.
    m_okno.close();
}

void MainWindowCommandHost::EdytujZdjecieGrupowe(int idZdjecia)
{
    if (multimedia.edytujZdjecieGrupowe)
        multimedia.edytujZdjecieGrupowe(idZdjecia);
}

void MainWindowCommandHost::OdswiezPowiazania()
{
    // Passes the list's own remembered id, so the refresh is asked for the record it was already
    // on.
    m_okno.OdswiezListeMultimediow(m_okno.ZapamietaneId(ListaRodzaj::Zdjecia), true);
}

// ---- the controls ------------------------------------------------------------------------------

namespace {

// A click on the multimedia tab's picture box.
class KlikObrazka : public QObject
{
public:
    KlikObrazka(QObject* parent, std::function<void()> polecenie)
        : QObject(parent),
          m_polecenie(std::move(polecenie))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_polecenie();
        // The event goes on to the picture after the command, so its own mouse handling still
        // takes place.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_polecenie;
};

} // namespace

void NaKliknieciuObrazka(QWidget* obraz, std::function<void()> polecenie)
{
    // The picture owns the filter; without a picture the command is simply dropped.
    if (obraz)
        obraz->installEventFilter(new KlikObrazka(obraz, std::move(polecenie)));
}

void PodlaczMultimedia(MainWindowCommands& polecenia)
{
    // The handlers below capture host by reference. It is a member of polecenia, so that object
    // has to outlive any call to them.
    TFormSlownikDrzew& okno = polecenia.Okno();
    CommandHost& host = polecenia.Host();
    // Looks the database up at each use, so no handler keeps a reference taken at start.
    const auto baza = []() -> KVBaza& { return ProgramDatabase(); };
    // Read once, when the controls are tied; a later change of edition would not alter what was
    // registered.
    const bool przegladarka = WersjaPrzegladarki();

    const auto dodaj = [&host, baza] { return MultimediaDodaj(baza(), host); };
    const auto edytuj = [&host, baza] { edytujZdjecie(baza(), host); };
    const auto pokaz = [&host, baza] { BitBtnPokazObiektClick(baza(), host); };
    const auto usun = [&host, baza] { return Usunmultimedia(baza(), host); };
    polecenia.NaPrzycisk(QStringLiteral("BitBtDodajMultimedia"), [dodaj] { dodaj(); });
    polecenia.NaPrzycisk(QStringLiteral("BitBtnEdytujZdjecie"), edytuj);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnPokazObiekt"), pokaz);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnUsun"), [usun] { usun(); });
    polecenia.NaPrzycisk(QStringLiteral("SpeedButton35"), [&host, baza] { MultimediaLista(baza(), host, false); });
    polecenia.NaPrzycisk(QStringLiteral("SpeedButton33"), [&host, baza] { MultimediaLista(baza(), host, true); });
    polecenia.NaPrzycisk(QStringLiteral("SpeedButton12"), [&host, baza] { SpeedButton12Click(baza(), host); });
    // NaPrzycisk only connects the click and, unlike NaPozycjiMenu, does not enable the control,
    // so these buttons are enabled here.
    for (const char* nazwa : {"BitBtDodajMultimedia", "SpeedButton35", "SpeedButton33", "SpeedButton12"})
        if (QAbstractButton* b = okno.Przycisk(QLatin1String(nazwa)))
            b->setEnabled(true);
    // In the viewer edition nothing is registered for Ins and Del, so Dodaj and Usun return false
    // for this list.
    if (!przegladarka) {
        polecenia.NaDodaj(ListaRodzaj::Zdjecia, [dodaj] {
            dodaj();
            // The key counts as taken even when the command added nothing; the delete handler
            // below does likewise.
            return true;
        });
        polecenia.NaUsun(ListaRodzaj::Zdjecia, [usun] {
            usun();
            return true;
        });
    }
    // Enter edits the record while a double click shows it, in the table as in the tiles.
    polecenia.NaEnter(okno.ListaWgIndeksu(ListaRodzaj::Zdjecia), edytuj);
    polecenia.NaDwuklik(okno.ListaWgIndeksu(ListaRodzaj::Zdjecia), pokaz);
    polecenia.NaDwuklik(okno.WidokKafelkow(ListaRodzaj::Zdjecia), pokaz);
    NaKliknieciuObrazka(okno.PodgladZdjecia(ListaRodzaj::Zdjecia), pokaz);
    if (auto* powiazania = okno.findChild<QTreeView*>(QStringLiteral("ListViewPowiazania"))) {
        QObject::connect(powiazania, &QTreeView::doubleClicked, &polecenia, [&okno, &host, baza] {
            const QStandardItemModel* m = okno.ModelSzczegolow(ListaRodzaj::Zdjecia);
            if (!m || m->rowCount() == 0)
                return;
            // Read only after the row check above, since an empty model has no item to return.
            const QStandardItem* w = m->item(0, 0);
            ListViewPowiazaniaDblClick(baza(), host, w->data(orma::lists::FieldRole).toInt(),
                                       w->data(orma::lists::IdRole).toInt());
        });
    }

    // ---- the group-photo tab's order.
    polecenia.NaPrzycisk(QStringLiteral("PrzesunWGore"), [&host, baza] { SpeedButtonGoraClick(baza(), host); });
    polecenia.NaPrzycisk(QStringLiteral("PrzesunWDol"), [&host, baza] { SpeedButtonDolClick(baza(), host); });
    // The clicks are already connected, but a hidden button cannot be clicked, so the viewer
    // edition offers no reordering.
    if (przegladarka)
        for (const char* nazwa : {"PrzesunWGore", "PrzesunWDol"})
            if (QAbstractButton* b = okno.Przycisk(QLatin1String(nazwa)))
                b->hide();

    // ---- the list popup.
    polecenia.NaPozycjiListy(QStringLiteral("Publiczne"),
                             [&host, baza](int lista, int) { ZmienStatus(baza(), host, lista, true); });
    // Both status items run ZmienStatus and differ in its last argument; the list passed on is the
    // one the popup was opened on.
    polecenia.NaPozycjiListy(QStringLiteral("Prywatne"),
                             [&host, baza](int lista, int) { ZmienStatus(baza(), host, lista, false); });
    polecenia.NaPozycjiListy(QStringLiteral("Domyślne"), [&host, baza](int, int) { Domylne1Click(baza(), host); });
    polecenia.NaPozycjiListy(QStringLiteral("Pobierz plik do lokalnego folderu"),
                             [&host, baza](int, int) { N23Click(baza(), host); });
    polecenia.NaPozycjiListy(QStringLiteral("Przenieś zdjęcie do zdjęć grupowych"),
                             [&host, baza](int, int) { Przeniezdjciedozdjgrupowych1Click(baza(), host); });
    for (const char* nazwa : {"pierwsze", "drugie"}) {
        polecenia.NaPozycjiListy(QLatin1String(nazwa), [&host, baza](int, int id) {
            // The clicked place stays; the other of the two selected goes.
            int inne = -1;
            // With places 7 and 12 selected and the item for 7 clicked, inne becomes 12. If 7
            // alone is selected, inne stays -1. Both menu items can share this handler because the
            // id tells them apart.
            for (int m : host.ZaznaczoneId(ListaRodzaj::Miejsca))
                if (m != id)
                    inne = m;
            miejscePierwszeClick(baza(), host, id, inne);
        });
    }
    // Stored as a target, not connected: the window's dodajDoKategorii hook finds it through
    // Cele() when it is next called.
    polecenia.Cele().dodajDoKategorii = [&host, baza](int lista, const QString& kategoria) {
        Pogrzeby1Click(baza(), host, lista, kategoria);
    };

    // ---- the menus.
    polecenia.NaPozycjiMenu(QStringLiteral("Aktualizacja łączy do plików multimedialnych ..."),
                            [&host, baza] { Aktualizacjaczydoplikwmultimedialnych1Click(baza(), host); });
    // The captions are lookup keys, so a caption changed in the window's menu must be changed here
    // too; otherwise NaPozycjiMenu finds no item and ties nothing.
    polecenia.NaPozycjiMenu(
        QStringLiteral("Usuń status Prywatne dla zdjęć domyślnych dot. [osób, związków, kart grobów, miejsc]"),
        [&host, baza] { UsustatusPrywatnedlazdjdomylnych1Click(baza(), host); });
    polecenia.NaPozycjiMenu(QStringLiteral("dane z wersji stacjonarnej (dane + multimedia)"),
                            [&host, baza] { ImportZWersjiStacjonarnej(baza(), host); });
}
