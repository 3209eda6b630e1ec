// The main window beside its record lists: the buttons that follow the
// selection, the persons and unions preview panes, the detail panels of the
// multimedia and group-photos tabs, the tiles and the multimedia filter menu.

#include "shell/ui/MainWindowLists.h"
#include "shell/ui/PreviewBrowser.h"

#include "chart/RysujMiniature.h"
#include "datafile/EditorLookups.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "model/ZG_Zdjecie.h"
#include "shell/PreviewPages.h"
#include "program/ProgramFolders.h"
#include "shell/RecordLists.h"
#include "shell/TileLayout.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace orma::lists;
using namespace UstawieniaGlobalne;
namespace preview = orma::preview;

namespace {

// A picture box: the cached thumbnail of the source, fitted at the top.
class PictureBox : public QWidget
{
public:
    // The box keeps a callable instead of a path and asks it again at each paint. Code that
    // changes the current picture therefore just sets its id and calls update(); no path has to be
    // handed over.
    PictureBox(std::function<QString()> source, QWidget* parent)
        : QWidget(parent),
          m_source(std::move(source))
    {
        setMinimumSize(120, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The source callables given to the boxes read the program database, and the thumbnails
        // come from a program-wide object, so a late paint during shutdown must stop before it
        // touches either.
        if (QCoreApplication::closingDown())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Asked once per paint and kept, so that the file and its thumbnail belong to the same
        // picture.
        const QString plik = m_source();
        const QString miniatura = MiniaturyUnit::Instance().PobierzMiniature(plik);
        RysujMiniature(&p, nullptr, rect(), 10, false, plik, miniatura, 0xFFFFFF, true, nullptr, nullptr, nullptr,
                       false, true, true, 1);
    }

private:
    std::function<QString()> m_source;
};

} // namespace

namespace {

// Creates a button owned by parent and appends it to layout. The object name is the button's key:
// Przycisk() finds it with findChild and UstawPrzycisk() enables it by the same text, so a renamed
// button has to be renamed in the selection handlers too.
QPushButton* NowyPrzycisk(QWidget* parent, QLayout* layout, const char* name, const QString& caption, bool enabled)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(enabled);
    layout->addWidget(b);
    return b;
}

// ---- tiles -----------------------------------------------------------------------

int Bgr(int r, int g, int b)
{
    // Red sits in the low byte and blue in the high one, the reverse of QRgb. Bgr(84, 151, 241)
    // gives 0xF19754, so these values must not be passed to a QColor constructor as they are.
    return r | (g << 8) | (b << 16);
}

// Draws the tiles of one list. The list kind is fixed at construction and decides both the tile
// size and which record type the row's id is looked up as.
class TileDelegate : public QStyledItemDelegate
{
public:
    TileDelegate(int lista, QObject* parent)
        : QStyledItemDelegate(parent),
          m_lista(lista)
    {
    }

    // The size depends on the list alone, not on the row. BuildKafelki relies on this when it
    // turns on uniform item sizes for the view.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return orma::tiles::RozmiarKafelka(m_lista);
    }

    // Paints in layers: background, the record's content, then the highlight or frame over it. The
    // state marks come last so that the picture does not cover them.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Paired with the restore() at the end. Rysuj changes font and pen, and the catch below
        // keeps an exception thrown there from skipping the restore.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect;
        const QColor tlo = option.palette.color(QPalette::Base);
        p->fillRect(r, tlo);
        // This colour is handed on to Rysuj as the tile's background, so in the simplified view it
        // has to be replaced before the content is drawn.
        int c = Bgr(tlo.red(), tlo.green(), tlo.blue());
        const int pozycja = index.row();
        if (gKafelkiWidokUproszczony) {
            static const int kolory[] = {Bgr(255, 251, 234), Bgr(255, 255, 255), Bgr(243, 247, 230), Bgr(248, 248, 248),
                                         Bgr(243, 248, 254)};
            // The background follows the row number, not the record: row 7 takes 7 % 5 = 2, the
            // colour (243, 247, 230). After sorting or filtering, a record can therefore change
            // its colour.
            c = kolory[pozycja % 5];
            DrawSelectionHighlight(p, nullptr, r, c, 255);
        }
        // An id of -1 marks a row without a record. Its content is skipped, but the background and
        // the frame are still drawn.
        const int id = index.data(IdRole).toInt();
        try {
            if (id != -1)
                Rysuj(p, r, id, c);
        } catch (...) {
            // A tile that fails keeps what was drawn.
        }
        const bool wybrany = option.state & QStyle::State_Selected;
        if (wybrany) {
            // The simplified view leaves this tint out and marks a selected tile with the
            // following call alone, the one both views share.
            if (!gKafelkiWidokUproszczony)
                DrawSelectionHighlight(p, nullptr, r, Bgr(84, 151, 241), 30);
            DrawSelectionHighlight(p, nullptr, r, Bgr(0, 0, 255), -2);
        } else if (!gKafelkiWidokUproszczony) {
            static const int slabe[] = {Bgr(255, 0, 0), Bgr(0, 255, 0), Bgr(0, 0, 255)};
            // Unselected tiles get a faint tint that cycles by row: row 4 takes 4 % 3 = 1, the
            // green one. The hover tint below is laid over it; BuildKafelki switches on mouse
            // tracking for the view.
            DrawSelectionHighlight(p, nullptr, r, slabe[pozycja % 3], 10);
            if (option.state & QStyle::State_MouseOver)
                DrawSelectionHighlight(p, nullptr, r, Bgr(84, 151, 241), 15);
        } else {
            DrawSelectionHighlight(p, nullptr, r, Bgr(128, 128, 128), -1);
        }
        p->restore();
    }

private:
    // The cached thumbnail of a picture; each file's is looked up once.
    QString Miniatura(const QString& plik) const
    {
        // Tiles without a picture stop here, so the empty path neither reaches the thumbnail
        // lookup nor takes a place in the cache.
        if (plik.isEmpty())
            return {};
        auto it = m_miniatury.constFind(plik);
        if (it != m_miniatury.constEnd())
            return *it;
        const QString m = MiniaturyUnit::Instance().PobierzMiniature(plik);
        // An empty answer is stored like any other. Entries are not dropped by this class, so a
        // path keeps its first result as long as the delegate lives.
        m_miniatury.insert(plik, m);
        return m;
    }

    // Turns a picture id into its file. An id with no record behind it, such as -1, gives an empty
    // path, which the callers pass on to Obraz without a test of their own.
    QString PlikZdjecia(int idZdjecia) const
    {
        const TZdjecie* z = ProgramDatabase().FindZdjecie(idZdjecia);
        return z ? z->GetFilePath(false) : QString();
    }

    // Fixes the arguments shared by all tile pictures and leaves the callers the rectangle, file,
    // background, shadow flag and picture kind. An empty file is accepted and goes on with an
    // empty thumbnail.
    void Obraz(QPainter* p, const QRect& r, const QString& plik, int tlo, bool cien, int rodzaj) const
    {
        RysujMiniature(p, nullptr, r, 10, cien, plik, Miniatura(plik), tlo, true, nullptr, nullptr, nullptr, false,
                       true, true, rodzaj);
    }

    // The size is set in pixels, not points, because the tiles place their text lines at fixed
    // pixel steps of 18. A point size would grow with the screen's resolution and run the lines
    // into each other.
    static QFont Czcionka()
    {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(12);
        return f;
    }

    // Draws one line and shortens it with an ellipsis at the right to fit the width of r. Line
    // breaks in the text do not start a new line.
    void Linia(QPainter* p, const QRect& r, const QString& text) const
    {
        p->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    p->fontMetrics().elidedText(text, Qt::ElideRight, r.width()));
    }

    // Sets the font before it branches, because the union and picture tiles derive their line
    // height from the painter's current font metrics. The default branch serves the four
    // picture-like lists, which RysujObrazek tells apart itself.
    void Rysuj(QPainter* p, const QRect& r, int id, int tlo) const
    {
        p->setFont(Czcionka());
        p->setPen(QColor(128, 128, 128));
        if (m_lista == ListaRodzaj::Osoby)
            RysujOsobe(p, r, id, tlo);
        else if (m_lista == ListaRodzaj::Zwiazki)
            RysujZwiazek(p, r, id, tlo);
        else
            RysujObrazek(p, r, id, tlo);
    }

    // A person's tile: the picture at the left, the names, dates, parents,
    // unions and address beside it, and the person's description below.
    void RysujOsobe(QPainter* p, const QRect& r, int id, int tlo) const
    {
        KVBaza& b = ProgramDatabase();
        TDaneOsoby* o = b.FindOsoba(id);
        if (!o)
            return;
        // Picks the picture kind by sex: 3 for a woman, 4 for a man, 100 when neither is set.
        // RysujZwiazek passes the same 3 and 4 for wife and husband.
        const int rodzaj = o->IsKobieta() ? 3 : o->IsMezczyzna() ? 4 : 100;
        // A QRect made from two points includes both, so the picture is 145 - 6 + 1 = 140 pixels
        // wide. The text column begins at left + 153, clear of it.
        Obraz(p, QRect(QPoint(r.left() + 6, r.top() + 5), QPoint(r.left() + 145, r.bottom() - 5)),
              PlikZdjecia(o->IdZdjecieDomyslne), tlo, true, rodzaj);
        // Surname and given names go in directly, not through dodaj, so they keep the first two
        // lines even when one is empty. Everything after them is left out when blank, and the
        // lines below move up.
        QStringList linie{o->Nazwisko, o->GetImiona()};
        auto dodaj = [&linie](const QString& s) {
            if (!s.trimmed().isEmpty())
                linie << s.trimmed();
        };
        dodaj(GetRodoweZdText(*o, QString()));
        dodaj(o->GetUrodzenieText(1, 1, true, true, QStringLiteral("*"), QStringLiteral(" ")));
        dodaj(o->GetZgonText(1, true, false, true, QStringLiteral("+"), QStringLiteral(" ")));
        dodaj(o->GetWiekTextKafelek());
        // The line is built from the parents that have a person record. If none of their ids can
        // be resolved, the whole line is dropped, not shown with an empty list.
        if (TRodzina* rodzice = b.FindRodzinaByDziecko(o->Id, true)) {
            const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
            QStringList imiona;
            for (int idr : rodzice->SpouseIds())
                if (TDaneOsoby* r2 = b.FindOsoba(idr))
                    imiona << r2->GetDisplayName(opis);
            if (!imiona.isEmpty())
                dodaj(GetTekst(132) + QStringLiteral(": ") + imiona.join(QStringLiteral(", ")));
        }
        if (!o->Zwiazki.isEmpty())
            dodaj(GetTekst(126) + QStringLiteral(": ") + QString::number(o->Zwiazki.size()));
        // The address is shown just for persons not marked as dead. Town and street are each
        // optional, and the comma appears when both are there.
        if (!o->Zmarla) {
            QStringList adres;
            for (const QString& czesc : {o->Miejscowosc().trimmed(), GetUlicaText(*o, 0).trimmed()})
                if (!czesc.isEmpty())
                    adres << czesc;
            if (!adres.isEmpty())
                dodaj(QCoreApplication::translate("TFormSlownikDrzew", "Adres: ") + adres.join(QStringLiteral(", ")));
        }
        int y = r.top() + 15;
        // With a tile from 0 to 299, x is 153 and w is 299 - 3 - 153 = 143, which leaves a margin
        // of 3 pixels at the right edge.
        const int x = r.left() + 153, w = r.right() - 3 - x;
        for (const QString& l : linie) {
            // A line is drawn if its full 18 pixels fit. In a tile from 0 to 99, lines start at
            // 15, 33, 51 and 69; the next would start at 87 and end at 105, so the rest is
            // dropped.
            if (y + 18 > r.bottom())
                break;
            Linia(p, QRect(x, y, w, 18), l);
            y += 18;
        }
        // The description uses what the lines left over, up to 40 pixels, and is wrapped instead
        // of shortened. It disappears when less than one line's height remains.
        if (!o->OpisWidok().isEmpty() && y + 18 <= r.bottom())
            p->drawText(QRect(x, y, w, std::min(40, r.bottom() - y)), Qt::AlignLeft | Qt::TextWordWrap, o->OpisWidok());
    }

    // A union's tile: the spouses' names above, the pictures of the union or
    // of both spouses at the left, its kind, wedding, end and children beside.
    void RysujZwiazek(QPainter* p, const QRect& r, int id, int tlo) const
    {
        KVBaza& b = ProgramDatabase();
        // The height follows the current font, which Rysuj has already set. It places the two
        // names, and through them the start of the column and the top of the pictures.
        const int th = p->fontMetrics().lineSpacing() + 2;
        TRodzina* z = b.FindZwiazek(id);
        if (!z)
            return;
        const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
        Linia(p, QRect(r.left() + 10, r.top() + 8, r.width() - 20, th), z->GetMazName(&opis));
        Linia(p, QRect(r.left() + 10, r.top() + 8 + th, r.width() - 20, th), z->GetZonaName(&opis));
        // The column starts half a line below the two names. With th = 17 that is top + 8 + 34 + 8
        // = top + 50, since 17 / 2 is cut to 8. From here y moves down only for lines that are
        // drawn.
        int y = r.top() + 8 + 2 * th + th / 2;
        const int x = r.left() + 148, w = r.right() - 3 - x;
        const QString typ = z->GetTypText();
        // A text of one character counts as no kind at all, so the label is not printed in front
        // of it. The status below is treated the same way.
        if (typ.size() > 1) {
            Linia(p, QRect(x, y, w, 18), GetTekst(190) + QStringLiteral(": ") + typ);
            y += 18;
        }
        // The date and place are joined first and trimmed afterwards, so a missing one leaves no
        // stray space, and two missing ones leave an empty text that is skipped.
        const QString slub =
            QString(z->GetDataSlubu().ToDisplayText() + QLatin1Char(' ') + z->GetMiejsceSlubu()).trimmed();
        if (!slub.isEmpty()) {
            Linia(p, QRect(x + 25, y, w - 25, 18), slub);
            y += 18;
        }
        // The end is shown when the union itself is marked as ended or when a spouse has died. The
        // place of the end is added in the first case alone.
        if (z->IsAnySpouseDeceased() || z->END != 0) {
            const QString status = z->GetStatusText(1);
            const QString koniec = QString(z->GetDataZakonczenia().ToDisplayText() + QLatin1Char(' ') +
                                           (z->END != 0 ? z->END_P : QString()))
                                       .trimmed();
            if (status.size() > 1)
                Linia(p, QRect(x, y, w, 18), GetTekst(116) + QStringLiteral(": ") + status);
            // The date goes one line below the status, or takes its place when there is no status.
            // y then moves by 36 for two lines, by 18 for one and not at all for none.
            if (!koniec.isEmpty())
                Linia(p, QRect(x + 25, y + (status.size() > 1 ? 18 : 0), w - 25, 18), koniec);
            if (status.size() > 1 || !koniec.isEmpty())
                y += (status.size() > 1 && !koniec.isEmpty()) ? 36 : 18;
        }
        const QString dzieci = z->GetDzieciText();
        // The children's text comes last because it may wrap over all the height that is left. It
        // needs room for at least one line.
        if (!dzieci.isEmpty() && y + 18 <= r.bottom())
            p->drawText(QRect(x, y, w, r.bottom() - 3 - y), Qt::AlignLeft | Qt::TextWordWrap,
                        GetTekst(67) + QStringLiteral(" {") + QString::number(z->GetDzieckoCount()) +
                            QStringLiteral("}: ") + dzieci);
        const int gora = r.top() + 2 * th + 5, dol = r.bottom() - 6;
        // The union's own picture is used if its record still exists. An id that points to nothing
        // falls back to the two spouses' pictures, just as -1 does.
        if (z->IdZdjecieDom != -1 && b.FindZdjecie(z->IdZdjecieDom)) {
            Obraz(p, QRect(QPoint(r.left() + 5, gora), QPoint(r.left() + 145, dol)), PlikZdjecia(z->IdZdjecieDom), tlo,
                  true, 5);
        } else {
            TDaneOsoby* maz = b.FindOsoba(z->Maz);
            TDaneOsoby* zona = b.FindOsoba(z->Zona);
            // The two pictures share the left part of the tile: 2 to 74 and 76 to 148, 73 pixels
            // each with one pixel between them. A spouse without a record is still drawn, with an
            // empty file and the kind of that side.
            Obraz(p, QRect(QPoint(r.left() + 2, gora), QPoint(r.left() + 74, dol)),
                  maz ? PlikZdjecia(maz->IdZdjecieDomyslne) : QString(), tlo, true, 4);
            Obraz(p, QRect(QPoint(r.left() + 76, gora), QPoint(r.left() + 148, dol)),
                  zona ? PlikZdjecia(zona->IdZdjecieDomyslne) : QString(), tlo, true, 3);
        }
    }

    // Picture tiles: the caption at the bottom, the picture above it.
    void RysujObrazek(QPainter* p, const QRect& r, int id, int tlo) const
    {
        KVBaza& b = ProgramDatabase();
        const int th = p->fontMetrics().lineSpacing() + 2;
        QString nazwa;
        QString plik;
        int rodzaj = 1;
        // Each case sets the caption, the file and the kind the picture is drawn with. When the
        // record cannot be found the method returns before it draws, so the tile shows just the
        // background and frame from paint().
        switch (m_lista) {
        case ListaRodzaj::Zdjecia:
            if (TZdjecie* z = b.FindZdjecie(id)) {
                nazwa = z->Nazwa;
                plik = z->GetFilePath(false);
            } else {
                return;
            }
            break;
        case ListaRodzaj::ZdjeciaGrupowe:
            if (ZG_Zdjecie* z = b.FindZdjecieGrupowe(id)) {
                nazwa = z->Nazwa;
                plik = z->GetPlik(false);
            } else {
                return;
            }
            break;
        case ListaRodzaj::KartyGrobow:
            if (TKartaGrobu* k = b.FindKartaGrobu(id)) {
                // A grave card without a name gets a visible placeholder; the other record types
                // go without a caption when their name gives none.
                nazwa = k->Nazwa.isEmpty() ? QStringLiteral("{brak nazwy grobu}") : k->Nazwa;
                plik = PlikZdjecia(k->IdDomyslne);
                rodzaj = 6;
            } else {
                return;
            }
            break;
        case ListaRodzaj::Miejsca:
            if (TMiejsce* m = b.FindMiejsce(id)) {
                nazwa = m->Nazwa;
                plik = PlikZdjecia(m->IdZdjecieDom);
                rodzaj = 7;
            } else {
                return;
            }
            break;
        default:
            return;
        }
        const QString podpis = orma::tiles::PodpisKafelka(nazwa);
        int h = 0;
        if (!podpis.isEmpty()) {
            const QRect box(r.left() + 3, r.top(), r.width() - 6, r.height());
            const QRect m = p->fontMetrics().boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, podpis);
            // The caption gets its wrapped height plus a small margin, but at most half the tile.
            // With th = 17 and a tile 160 high, a text of 45 pixels takes 45 + 4 = 49, while one
            // of 100 is cut to 80.
            h = std::min(m.height() + th / 4, r.height() / 2);
            p->drawText(QRect(r.left() + 3, r.bottom() - h, r.width() - 6, h), Qt::AlignHCenter | Qt::TextWordWrap,
                        podpis);
        }
        // Drawn after the caption because h decides where the picture ends. Without a caption h
        // stays 0 and the picture takes almost the whole tile.
        Obraz(p, QRect(QPoint(r.left() + 6, r.top() + 5), QPoint(r.right() - 6, r.bottom() - h - 2)), plik, tlo, false,
              rodzaj);
    }

    int m_lista;
    // Thumbnail paths by picture file. Mutable because paint() and the helpers it calls are const,
    // yet fill the cache as tiles come into view.
    mutable QHash<QString, QString> m_miniatury;
};

} // namespace

// ---- buttons ---------------------------------------------------------------------

void TFormSlownikDrzew::BuildPrzyciski(ListTab& t)
{
    // The page must already have a QVBoxLayout; the cast does not check it. This has to run before
    // BuildPodglad for the same list, because that method looks up the pane's switch, made here,
    // by its name.
    auto* layout = static_cast<QVBoxLayout*>(t.page->layout());
    auto* bar = new QHBoxLayout;
    bar->setSpacing(4);
    BuildPrzyciskiListy(t, bar);
    if (t.lista == ListaRodzaj::Zdjecia)
        BuildFiltrZdjec(t, bar);
    // The stretch pushes the buttons that choose the form to the right edge and keeps the record
    // commands at the left.
    bar->addStretch(1);
    BuildPrzyciskiPostaci(t, bar);
    layout->addLayout(bar);
}

// The commands of the list's records.
void TFormSlownikDrzew::BuildPrzyciskiListy(ListTab& t, QHBoxLayout* bar)
{
    // The buttons belong to the page, not to the bar, which is just a layout. Most start disabled
    // and wait for PoZaznaczeniu; those created enabled need no selected record.
    QWidget* p = t.page;
    switch (t.lista) {
    case ListaRodzaj::Osoby:
        // The viewer edition adds, copies and deletes nothing.
        NowyPrzycisk(p, bar, "BitBtnNowaOsoba", tr("&Dodaj   (Ins)"), true)->setVisible(!WersjaPrzegladarki());
        // The caption depends on the edition: text 146 in the viewer, 303 otherwise. The same
        // choice is made for the edit buttons of the other lists.
        NowyPrzycisk(p, bar, "BitBtnEdytujDaneOsoby", GetTekst(WersjaPrzegladarki() ? 146 : 303), false);
        NowyPrzycisk(p, bar, "BitBtnZwiazkiOsoby", GetTekst(136), false);
        NowyPrzycisk(p, bar, "BitBtnRodziceOsoby", tr("&Rodzice"), false);
        NowyPrzycisk(p, bar, "BitBtnKopiaDanych", tr("&Kopia"), false)->setVisible(!WersjaPrzegladarki());
        // ZaznaczenieOsob enables this button for one selected person when a report service is
        // there. The handler tests both again, since a click through an empty std::function would
        // throw.
        connect(NowyPrzycisk(p, bar, "SpeedButtonRapPok", tr("Pokrewieństwo ..."), false), &QPushButton::clicked, this,
                [this] {
                    if (m_services.kinshipReport && m_idOsoby != -1)
                        m_services.kinshipReport(this, m_idOsoby, 1);
                });
        // The family form: its command enables it.
        NowyPrzycisk(p, bar, "BitBtnWidokRodznyOsoby", tr("&Formularz"), false)->setToolTip(tr("Formularz rodzinny"));
        break;
    case ListaRodzaj::Zwiazki:
        NowyPrzycisk(p, bar, "BitBtnEdytujDaneZwiazku", GetTekst(WersjaPrzegladarki() ? 146 : 303), false);
        NowyPrzycisk(p, bar, "BitBtnWidokRodznyZwiazku", tr("&Formularz"), false)->setToolTip(tr("Formularz rodzinny"));
        NowyPrzycisk(p, bar, "BitBtnDrzewoMeza", tr("Drzewo 1"), false);
        NowyPrzycisk(p, bar, "BitBtnZwiazkiMeza", tr("Związki &męża"), false);
        NowyPrzycisk(p, bar, "BitBtnDaneMeza", tr("Dane męża"), false);
        NowyPrzycisk(p, bar, "BitBtnDrzewoZony", tr("Drzewo 2"), false);
        NowyPrzycisk(p, bar, "BitBtnZwiazkiZony", tr("&Związki żony"), false);
        NowyPrzycisk(p, bar, "BitBtnDaneZony", tr("Dane żony"), false);
        break;
    case ListaRodzaj::Widoki:
        // The stored views' commands enable them.
        NowyPrzycisk(p, bar, "BitBtn9", tr("&Dodaj  (Ins)"), false)->setVisible(!WersjaPrzegladarki());
        NowyPrzycisk(p, bar, "BitBtnEdytujWidok", GetTekst(WersjaPrzegladarki() ? 146 : 303), false);
        NowyPrzycisk(p, bar, "BitBtnUsunWidok", tr("&Usuń  (Del)"), false)->setVisible(!WersjaPrzegladarki());
        NowyPrzycisk(p, bar, "BitBtnWidokWlasciwosci", tr("Usta&wienia"), false)->setVisible(!WersjaPrzegladarki());
        NowyPrzycisk(p, bar, "BitBtnOdwiezWidokiInfo", tr("&Odśwież"), false);
        break;
    case ListaRodzaj::Zdjecia:
        // The multimedia commands enable the buttons that need no selection.
        NowyPrzycisk(p, bar, "BitBtDodajMultimedia", tr("&Dodaj  (Ins)"), false)->setVisible(!WersjaPrzegladarki());
        NowyPrzycisk(p, bar, "BitBtnEdytujZdjecie", GetTekst(WersjaPrzegladarki() ? 146 : 303), false);
        NowyPrzycisk(p, bar, "BitBtnPokazObiekt", tr("&Pokaż  (F8)"), false);
        bar->addSpacing(20);
        NowyPrzycisk(p, bar, "SpeedButton35", tr("Lista [CSV] ..."), false)->setToolTip(tr("Raporty i zestawienia"));
        NowyPrzycisk(p, bar, "SpeedButton33", tr("Lista [PDF] ..."), false)->setToolTip(tr("Raporty i zestawienia"));
        NowyPrzycisk(p, bar, "SpeedButton12", tr("Aktualizuj atrybuty (Dotyczy i Dotyczy opis)"), false)
            ->setVisible(!WersjaPrzegladarki());
        break;
    case ListaRodzaj::Zrodla: {
        NowyPrzycisk(p, bar, "Dodajzrodlo", tr("&Dodaj  (Ins)"), !WersjaPrzegladarki())
            ->setVisible(!WersjaPrzegladarki());
        NowyPrzycisk(p, bar, "edytujZrodlo", GetTekst(WersjaPrzegladarki() ? 146 : 303), false);
        NowyPrzycisk(p, bar, "KopiaZrodla", tr("&Kopia"), false)->setVisible(!WersjaPrzegladarki());
        bar->addSpacing(20);
        // An action group is exclusive by default, so pressing one of the two buttons releases the
        // other.
        auto* grupa = new QActionGroup(p);
        for (const auto& [name, caption, on] :
             {std::tuple{"CheckBoxPokazZrodla", QT_TR_NOOP("Źródła"), false},
              std::tuple{"CheckBoxPokazOdwolania", QT_TR_NOOP("Odwołania do źródeł"), true}}) {
            auto* b = new QToolButton(p);
            b->setObjectName(QLatin1String(name));
            QAction* a = new QAction(tr(caption), b);
            a->setCheckable(true);
            // The sources entry carries false and so starts pressed; the references entry carries
            // true and starts released. The same flag is later passed to the click handler as it
            // is.
            a->setChecked(!on);
            grupa->addAction(a);
            b->setDefaultAction(a);
            // A plain copy for the lambda: before C++20 a structured binding such as on cannot be
            // captured.
            const bool odwolania = on;
            // Connected to triggered, not toggled, so a check mark set from code does not run the
            // handler.
            connect(a, &QAction::triggered, this, [this, odwolania] { CheckBoxPokazOdwolaniaClick(odwolania); });
            bar->addWidget(b);
        }
        break;
    }
    case ListaRodzaj::ZdjeciaGrupowe:
        // The group-photo commands enable them.
        NowyPrzycisk(p, bar, "BitBtn11", tr("&Dodaj   (Ins)"), false)->setVisible(!WersjaPrzegladarki());
        NowyPrzycisk(p, bar, "BitBtn10", tr("Pokaż (F8)"), false);
        break;
    case ListaRodzaj::KartyGrobow:
        // Enabled from the start, since adding a card needs no selected row. In the viewer edition
        // this one stays visible but disabled, unlike the add buttons that are hidden there.
        NowyPrzycisk(p, bar, "BitBtnKGDodaj", tr("&Dodaj  (Ins)"), !WersjaPrzegladarki());
        NowyPrzycisk(p, bar, "BitBtnKGEdytuj", GetTekst(WersjaPrzegladarki() ? 146 : 303), false);
        break;
    case ListaRodzaj::Miejsca:
        NowyPrzycisk(p, bar, "MiejsceDodaj", tr("&Dodaj  (Ins)"), !WersjaPrzegladarki())
            ->setVisible(!WersjaPrzegladarki());
        NowyPrzycisk(p, bar, "BitBtnMSCEdytuj", GetTekst(WersjaPrzegladarki() ? 146 : 303), false);
        NowyPrzycisk(p, bar, "ZapiszDoPlikuMape", tr("Eksport HTML"), false);
        break;
    default:
        break;
    }
}

// How the list shows its records: "Lista" and "Kafelki" of the lists that
// have tiles, one pressed, and the preview pane's switch.
void TFormSlownikDrzew::BuildPrzyciskiPostaci(ListTab& t, QHBoxLayout* bar)
{
    QWidget* p = t.page;
    // One row per list with tiles. The odd tag means the list form and the next even one the
    // tiles.
    struct Tags
    {
        int lista, tag;
        const char* lista1;
        const char* kafelki;
    };
    // These numbers are shared with other tables: SBLVMultimediaListaClick uses the tag as an
    // index into its lists and button names, and BuildKafelki holds the odd ones. A new list has
    // to be entered in all of them.
    static const Tags tags[] = {{ListaRodzaj::Zdjecia, 1, "SBLVMultimediaLista", "SBLVMultimediaKafelki"},
                                {ListaRodzaj::ZdjeciaGrupowe, 3, "SBLVGrupoweLista", "SBLVGrupoweKafelki"},
                                {ListaRodzaj::KartyGrobow, 5, "SBLVKartyGrobowLista", "SBLVKartyGrobowKafelki"},
                                {ListaRodzaj::Miejsca, 7, "SBLVMiejscaLista", "SBLVMiejscaKafelki"},
                                {ListaRodzaj::Osoby, 9, "SBLVOsobyLista", "SBLVOsobyKafelki"},
                                {ListaRodzaj::Zwiazki, 11, "SBLVZwiazkiLista", "SBLVZwiazkiKafelki"}};
    for (const Tags& tg : tags) {
        if (tg.lista != t.lista)
            continue;
        // Puts the buttons into one exclusive group, so that checking the action of one form, by a
        // click or from code, releases the others.
        auto* grupa = new QActionGroup(p);
        for (int k = 0; k < 2; ++k) {
            auto* b = new QToolButton(p);
            b->setObjectName(QLatin1String(k == 0 ? tg.lista1 : tg.kafelki));
            auto* a = new QAction(k == 0 ? tr("Lista") : tr("Kafelki"), b);
            a->setCheckable(true);
            grupa->addAction(a);
            b->setDefaultAction(a);
            // For the places, tag 7 gives 7 for the list button and 8 for the tiles button.
            const int tag = tg.tag + k;
            connect(a, &QAction::triggered, this, [this, tag] { SBLVMultimediaListaClick(tag); });
            bar->addWidget(b);
        }
        if (t.lista == ListaRodzaj::Miejsca) {
            // The third form of the places: the map page, made by the
            // commands (disabled until they are there).
            auto* b = new QToolButton(p);
            b->setObjectName(QStringLiteral("SpeedButtonMiejscaMapa"));
            auto* a = new QAction(tr("Mapa"), b);
            a->setCheckable(true);
            a->setEnabled(false);
            // The map joins the group of the other two, so the three forms exclude one another.
            // Choosing the list or the tiles goes through SBLVMultimediaListaClick, which closes
            // the map first.
            grupa->addAction(a);
            b->setDefaultAction(a);
            connect(a, &QAction::triggered, this, [this] { PokazPanelMapy(true); });
            bar->addWidget(b);
        }
    }
    if (t.lista == ListaRodzaj::Osoby || t.lista == ListaRodzaj::Zwiazki) {
        auto* b = new QToolButton(p);
        b->setObjectName(t.lista == ListaRodzaj::Osoby ? QStringLiteral("SpeedButtonSzczegolyOsobyRight")
                                                       : QStringLiteral("SpeedButtonSzczegolyZwiazkiRight"));
        b->setText(tr("Pokaż/Ukryj okno podglądu"));
        b->setCheckable(true);
        // The preview methods count from 1: persons are 1 and unions 2, while the stored panes
        // have the indexes 0 and 1.
        const int rodzaj = t.lista == ListaRodzaj::Osoby ? 1 : 2;
        // A checkable button has already flipped when clicked is emitted. The handler flips it
        // back, and PrzelaczPodglad then checks it by the pane's new width; if there is no pane,
        // the button stays as it was.
        connect(b, &QToolButton::clicked, this, [this, rodzaj, b] {
            // The button shows the pane's state, not the click's.
            b->setChecked(!b->isChecked());
            PrzelaczPodglad(rodzaj, true);
        });
        bar->addWidget(b);
    }
}

// Searches the whole tree below the window by object name and returns null if there is no such
// button. Tool buttons and push buttons are both found, as both are QAbstractButton.
QAbstractButton* TFormSlownikDrzew::Przycisk(const QString& name) const
{
    return findChild<QAbstractButton*>(name);
}

// A name without a button is passed over in silence, so handlers may list buttons that a given
// window does not have. The spelling must match the object name exactly, or the call has no
// effect.
void TFormSlownikDrzew::UstawPrzycisk(const char* name, bool on)
{
    if (QAbstractButton* b = Przycisk(QLatin1String(name)))
        b->setEnabled(on);
}

// ---- selection -------------------------------------------------------------------

void TFormSlownikDrzew::PoZaznaczeniu(ListTab& t)
{
    // Passes a changed selection on to the handler of its list. The table and the tiles share one
    // selection model, so it makes no difference in which of them the rows were chosen.
    switch (t.lista) {
    case ListaRodzaj::Osoby:
        ZaznaczenieOsob(t);
        break;
    case ListaRodzaj::Zwiazki:
        ZaznaczenieZwiazkow(t);
        break;
    case ListaRodzaj::Zdjecia:
        ZaznaczenieZdjec(t);
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        ZaznaczenieZG(t);
        break;
    case ListaRodzaj::Zrodla:
    case ListaRodzaj::KartyGrobow:
    case ListaRodzaj::Miejsca:
        PoZaznaczeniuZakladki(t);
        break;
    case ListaRodzaj::Widoki: {
        // The view commands act on the selected rows (editing on the first).
        const bool jest = !t.view->selectionModel()->selectedRows().isEmpty();
        // The edit command stands for the whole group here: if it is set, all four buttons follow
        // the selection, otherwise they stay disabled.
        const bool polecenia = static_cast<bool>(m_services.polecenieDrzew.edytujWidok);
        for (const char* b :
             {"BitBtnEdytujWidok", "BitBtnUsunWidok", "BitBtnWidokWlasciwosci", "BitBtnOdwiezWidokiInfo"})
            UstawPrzycisk(b, jest && polecenia);
        break;
    }
    default:
        break;
    }
}

// Works with m_idOsoby but does not set it, so the current person must be stored before this runs.
// The picture handlers differ: they take the id from the selected row themselves.
void TFormSlownikDrzew::ZaznaczenieOsob(ListTab& t)
{
    const int n = static_cast<int>(t.view->selectionModel()->selectedRows().size());
    // A first pass with the common rule of exactly one selected row. The lines after it narrow
    // some of these buttons further, so they must stay below the loop.
    for (const char* b : {"BitBtnEdytujDaneOsoby", "BitBtnOtworzW", "BitBtnZwiazkiOsoby", "BitBtnRodziceOsoby",
                          "SpeedButtonRapPok", "BitBtnKopiaDanych"})
        UstawPrzycisk(b, n == 1);
    UstawPrzycisk("SpeedButtonRapPok", n == 1 && m_services.kinshipReport);
    // The report launchers live with the list (they need the report engine).
    UstawPrzycisk("SpeedButtonRapWybOsoba", n > 0 && m_services.detailedReport);
    QAbstractButton* zwiazki = Przycisk(QStringLiteral("BitBtnZwiazkiOsoby"));
    // The plain caption is restored first, so that the count of the previously selected person
    // does not remain when several rows or none are selected.
    zwiazki->setText(GetTekst(136));
    KVBaza& b = ProgramDatabase();
    if (n == 1) {
        const int id = m_idOsoby;
        // Overrides the loop above: the button also needs a family in which this person is a
        // child.
        UstawPrzycisk("BitBtnRodziceOsoby", b.FindRodzinaByDziecko(id, true) != nullptr);
        if (TDaneOsoby* o = b.FindOsoba(id)) {
            const int liczba = static_cast<int>(o->Zwiazki.size());
            zwiazki->setText(GetTekst(136) + QStringLiteral(" (") + QString::number(liczba) + QLatin1Char(')'));
            // A viewer can add no union, so with none to show the button is switched off. In the
            // full edition it stays enabled with "(0)".
            if (WersjaPrzegladarki() && liczba == 0)
                zwiazki->setEnabled(false);
        }
    } else {
        UstawPrzycisk("BitBtnRodziceOsoby", false);
        UstawPrzycisk("BitBtnZwiazkiOsoby", false);
    }
    // Several selected rows ask for page 101, which PokazPodglad turns into the blank page of pane
    // 1. One row or none asks for 1, and the stored person decides what is shown.
    PokazPodglad(n > 1 ? 101 : 1);
}

// Like the handler for persons, it relies on m_idZwiazku being current. If that union no longer
// exists, u is null and the buttons of both spouses are switched off together with the family
// form.
void TFormSlownikDrzew::ZaznaczenieZwiazkow(ListTab& t)
{
    const int n = static_cast<int>(t.view->selectionModel()->selectedRows().size());
    UstawPrzycisk("SpeedButtonWybranyZwiazek", n > 0 && m_services.detailedReport);
    TRodzina* u = m_idZwiazku != -1 ? ProgramDatabase().FindZwiazek(m_idZwiazku) : nullptr;
    // A spouse counts as present if the person record can be found, so a union with one known
    // spouse enables the buttons of that side alone.
    const bool maz = u && ProgramDatabase().FindOsoba(u->Maz);
    const bool zona = u && ProgramDatabase().FindOsoba(u->Zona);
    UstawPrzycisk("BitBtnWidokRodznyZwiazku", u != nullptr);
    for (const char* b : {"BitBtnDrzewoMeza", "BitBtnZwiazkiMeza", "BitBtnDaneMeza"})
        UstawPrzycisk(b, maz);
    for (const char* b : {"BitBtnDrzewoZony", "BitBtnZwiazkiZony", "BitBtnDaneZony"})
        UstawPrzycisk(b, zona);
    UstawPrzycisk("BitBtnEdytujDaneZwiazku", n == 1 && m_idZwiazku != -1);
    PokazPodglad(n > 1 ? 102 : 2);
}

void TFormSlownikDrzew::ZaznaczenieZdjec(ListTab& t)
{
    // While this flag is set the handler leaves buttons, panel and m_idZdjecia untouched. They
    // catch up when it next runs with the flag cleared.
    if (m_zaznaczanieWszystkich)
        return;
    const QModelIndexList rows = t.view->selectionModel()->selectedRows();
    // One selected row is enough here, and with several the first one supplies the details. The
    // group photos differ: their panel needs exactly one row.
    const bool wybrane = !rows.isEmpty();
    UstawPrzycisk("BitBtnPokazObiekt", wybrane);
    UstawPrzycisk("BitBtnEdytujZdjecie", wybrane);
    Panele& p = *m_panele;
    // Emptied before anything is looked up, so that neither an empty selection nor a missing
    // record leaves the former picture's text and links behind. removeRows keeps the column
    // headers, which clear() would delete.
    p.opisZdjecia->clear();
    p.powiazania->removeRows(0, p.powiazania->rowCount());
    p.zdjecie->setVisible(wybrane);
    if (wybrane) {
        TZdjecie* z = ProgramDatabase().FindZdjecie(t.model->IdOfRow(rows.first().row()));
        if (z) {
            m_idZdjecia = z->ID;
            p.opisZdjecia->setPlainText(z->Opis);
            QList<QStandardItem*> row{new QStandardItem(z->Dotyczy), new QStandardItem(z->DotyczyOpis)};
            // The row keeps what is needed to reach the linked object again: its id and type in
            // the first column, and the picture's own id in the second. The model takes ownership
            // of the items with appendRow.
            row[0]->setData(z->DotyczyId, IdRole);
            row[0]->setData(z->DotyczyTyp, FieldRole);
            row[1]->setData(z->ID, IdRole);
            p.powiazania->appendRow(row);
        } else {
            // The row names a picture that is not in the database. The panel was already shown
            // above and has to be hidden again.
            m_idZdjecia = -1;
            p.zdjecie->hide();
        }
    } else {
        m_idZdjecia = -1;
    }
    // The box reads m_idZdjecia when it paints. update() only schedules the painting, so the new
    // id is in place by then.
    p.obrazZdjecia->update();
}

// Fills the group photo's panel and marker list. The panel is filled for a single selected row;
// with none or several it is hidden and m_idZG becomes -1.
void TFormSlownikDrzew::ZaznaczenieZG(ListTab& t)
{
    if (m_zaznaczanieWszystkich)
        return;
    Panele& p = *m_panele;
    p.znaczniki->removeRows(0, p.znaczniki->rowCount());
    const QModelIndexList rows = t.view->selectionModel()->selectedRows();
    const int n = static_cast<int>(rows.size());
    UstawPrzycisk("BitBtnUsunZG", n > 0);
    // Stays -1 unless one row is selected, and the tests that use it check n first.
    const int wiersz = n == 1 ? rows.first().row() : -1;
    // The first row cannot go up and the last cannot go down. In a list of three, row 0 enables
    // just the down button, row 1 both, and row 2 just the up button.
    UstawPrzycisk("PrzesunWGore", n == 1 && wiersz > 0);
    UstawPrzycisk("PrzesunWDol", n == 1 && wiersz < t.model->rowCount() - 1);
    p.zg->setVisible(n == 1);
    for (const char* b :
         {"BitBtnEdytujZG", "BitBtn10", "Wlasciwosci", "EksportHTML", "PodgladHTML", "PDFA4Pionowy", "PDFA4Pionowy12",
          "PDFA4Poziomy", "PDFA4Auto", "JPEGZdjecie", "PDFOpisZdjecia", "EksportPDF", "ZapiszDoPliku"})
        UstawPrzycisk(b, n == 1);
    // This export covers the list, not one photo, so it depends on there being rows and not on the
    // selection.
    UstawPrzycisk("BitBtn3", t.model->rowCount() > 0);
    ZG_Zdjecie* z = n == 1 ? ProgramDatabase().FindZdjecieGrupowe(t.model->IdOfRow(wiersz)) : nullptr;
    if (z) {
        m_idZG = z->ID;
        p.opisZG->setPlainText(z->Opis);
        // Must come before the loop, which reads each marker's Kod and should show the codes as
        // they are after this call.
        renumberMarkers(*z);
        KVBaza& b = ProgramDatabase();
        const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
        for (int i = 0; i < z->GetElementCount(); ++i) {
            const ZG_Element* e = z->GetElement(i);
            // A marker may have no person (-1) or name one that no longer exists. Both end as a
            // null pointer and are listed with "-" as the name.
            TDaneOsoby* o = e->IdOsoby != -1 ? b.FindOsoba(e->IdOsoby) : nullptr;
            // The six items match the six header labels set in BuildSzczegoly. The first has no
            // text; its column is hidden and carries the person's id.
            QList<QStandardItem*> row{
                new QStandardItem(),
                new QStandardItem(e->Kod),
                new QStandardItem(o ? o->GetDisplayName(opis) : QStringLiteral("-")),
                new QStandardItem(e->Tytul),
                new QStandardItem(e->Opis),
                new QStandardItem(o && o->IdZdjecieDomyslne != -1 ? QStringLiteral("+") : QString())};
            row[0]->setData(e->IdOsoby, IdRole);
            row[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row[5]->setTextAlignment(Qt::AlignCenter);
            p.znaczniki->appendRow(row);
        }
    } else {
        // With -1 the picture box gets an empty path, so the former photo is not painted again.
        m_idZG = -1;
        p.opisZG->clear();
    }
    p.obrazZG->update();
}

// Gives the panel of the two lists that have one and null for the others. For those two, m_panele
// is dereferenced, so BuildSzczegoly must have run first; the same holds for the three methods
// below.
QWidget* TFormSlownikDrzew::PanelSzczegolow(int lista) const
{
    return lista == ListaRodzaj::Zdjecia          ? m_panele->zdjecie
           : lista == ListaRodzaj::ZdjeciaGrupowe ? m_panele->zg
                                                  : nullptr;
}

QStandardItemModel* TFormSlownikDrzew::ModelSzczegolow(int lista) const
{
    return lista == ListaRodzaj::Zdjecia          ? m_panele->powiazania
           : lista == ListaRodzaj::ZdjeciaGrupowe ? m_panele->znaczniki
                                                  : nullptr;
}

// Returns what the read-only memo shows at the moment, not the record's stored text, so it
// reflects the last run of the selection handler.
QString TFormSlownikDrzew::OpisSzczegolow(int lista) const
{
    return lista == ListaRodzaj::Zdjecia          ? m_panele->opisZdjecia->toPlainText()
           : lista == ListaRodzaj::ZdjeciaGrupowe ? m_panele->opisZG->toPlainText()
                                                  : QString();
}

QWidget* TFormSlownikDrzew::PodgladZdjecia(int lista) const
{
    return lista == ListaRodzaj::Zdjecia          ? static_cast<QWidget*>(m_panele->obrazZdjecia)
           : lista == ListaRodzaj::ZdjeciaGrupowe ? static_cast<QWidget*>(m_panele->obrazZG)
                                                  : nullptr;
}

// ---- detail panels -----------------------------------------------------------------

void TFormSlownikDrzew::BuildSzczegoly(ListTab& t, QVBoxLayout* layout)
{
    // Called for the multimedia and for the group photos. The first call creates the shared
    // structure, and each call fills its own half of it.
    if (!m_panele)
        m_panele = std::make_unique<Panele>();
    Panele& p = *m_panele;
    auto* splitter = new QSplitter(Qt::Horizontal, t.page);
    // Takes the list area over from its former parent. It has to come first: a widget created with
    // the splitter as its parent is inserted at once, and the list must be at index 0 for the
    // stretch factors below.
    splitter->addWidget(t.obszar);
    auto* panel = new QWidget(splitter);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(4, 0, 0, 0);
    const bool zg = t.lista == ListaRodzaj::ZdjeciaGrupowe;
    panel->setObjectName(zg ? QStringLiteral("PanelEdycjaZG") : QStringLiteral("PanelEdycja"));
    auto* grupa = new QGroupBox(zg ? tr(" Podgląd zdjęcia grupowego ") : tr(" Podgląd zdjęcia "), panel);
    auto* g = new QVBoxLayout(grupa);
    auto* memo = new QPlainTextEdit(panel);
    memo->setReadOnly(true);
    memo->setMaximumHeight(90);
    // Owned by the panel, like the memo and the tree, so the raw pointers kept in the structure
    // stay valid as long as the panel exists.
    auto* model = new QStandardItemModel(panel);
    auto* lista = new QTreeView(panel);
    lista->setModel(model);
    lista->setRootIsDecorated(false);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setUniformRowHeights(true);
    if (!zg) {
        p.zdjecie = panel;
        p.opisZdjecia = memo;
        p.powiazania = model;
        memo->setObjectName(QStringLiteral("MemoOpisZdjecia"));
        lista->setObjectName(QStringLiteral("ListViewPowiazania"));
        model->setHorizontalHeaderLabels(
            {tr("Dotyczy"), tr("Dane osoby, związku, miejsca, karty grobu lub zdarzenia")});
        // The callable looks the record up by id at each paint and holds no pointer to it. If the
        // picture is deleted in the meantime, the result is an empty path.
        p.obrazZdjecia = new PictureBox(
            [this] {
                const TZdjecie* z = m_idZdjecia != -1 ? ProgramDatabase().FindZdjecie(m_idZdjecia) : nullptr;
                return z ? z->GetFilePath(false) : QString();
            },
            grupa);
        p.obrazZdjecia->setObjectName(QStringLiteral("PaintBoxZdjecie"));
        g->addWidget(p.obrazZdjecia);
        // Hidden until ZaznaczenieZdjec finds a selected picture.
        panel->hide();
    } else {
        p.zg = panel;
        p.opisZG = memo;
        p.znaczniki = model;
        memo->setObjectName(QStringLiteral("MemoOpisZdjeciaZG"));
        lista->setObjectName(QStringLiteral("ListViewZgListaOsob"));
        model->setHorizontalHeaderLabels(
            {QString(), tr("Numer"), tr("Dane osoby"), tr("Nazwa znacznika"), tr("Opis"), tr("Zdjęcie")});
        // Column 0 exists once the labels above are set, so the hiding has to follow them.
        lista->setColumnHidden(0, true);
        p.obrazZG = new PictureBox(
            [this] {
                const ZG_Zdjecie* z = m_idZG != -1 ? ProgramDatabase().FindZdjecieGrupowe(m_idZG) : nullptr;
                return z ? z->GetPlik(false) : QString();
            },
            grupa);
        p.obrazZG->setObjectName(QStringLiteral("PaintBoxZG"));
        g->addWidget(p.obrazZG);
    }
    // The picture takes three parts and the list two of the free height. The memo has no stretch
    // and is limited to 90 pixels.
    v->addWidget(grupa, 3);
    v->addWidget(memo);
    v->addWidget(lista, 2);
    if (zg) {
        // The group photo's commands come with the group photos; their
        // buttons follow the selection.
        auto* przyciski = new QGridLayout;
        // Object names with their captions. A null caption marks the edit button, whose text
        // depends on the edition and is fetched in the loop. Apart from the captions, the names
        // must agree with those ZaznaczenieZG enables.
        static const std::pair<const char*, const char*> nazwy[] = {
            {"BitBtnEdytujZG", nullptr},
            {"Wlasciwosci", QT_TR_NOOP("&Właściwości")},
            {"PrzesunWGore", QT_TR_NOOP("Przesuń w górę")},
            {"PrzesunWDol", QT_TR_NOOP("Przesuń w dół")},
            {"EksportHTML", QT_TR_NOOP("Eksport HTML")},
            {"PodgladHTML", QT_TR_NOOP("Podgląd HTML")},
            {"PDFA4Pionowy", QT_TR_NOOP("PDF A4 Pionowy")},
            {"PDFA4Pionowy12", QT_TR_NOOP("PDF A4 Pionowy 1/2")},
            {"PDFA4Poziomy", QT_TR_NOOP("PDF A4 Poziomy")},
            {"PDFA4Auto", QT_TR_NOOP("PDF A4 Auto")},
            {"JPEGZdjecie", QT_TR_NOOP("JPEG (zdjęcie)")},
            {"PDFOpisZdjecia", QT_TR_NOOP("PDF (opis zdjęcia)")},
            {"EksportPDF", QT_TR_NOOP("Eksport PDF")},
            {"ZapiszDoPliku", QT_TR_NOOP("&Zapisz do pliku")},
            {"BitBtn3", QT_TR_NOOP("Eksport HTML (lista)")}};
        int i = 0;
        for (const auto& [name, caption] : nazwy) {
            auto* b = new QPushButton(caption ? tr(caption) : GetTekst(WersjaPrzegladarki() ? 146 : 303), panel);
            b->setObjectName(QLatin1String(name));
            b->setEnabled(false);
            // Two buttons to a row: the sixth, with i = 5, goes to row 2, column 1. The fifteenth
            // stands alone in row 7.
            przyciski->addWidget(b, i / 2, i % 2);
            ++i;
        }
        v->addLayout(przyciski);
    }
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
}

// ---- the preview panes -------------------------------------------------------------

void TFormSlownikDrzew::BuildPodglad(ListTab& t, QWidget* obszar, QVBoxLayout* layout)
{
    // Persons use pane 0 and any other list pane 1, so this is meant to be called for persons and
    // unions alone.
    const int k = t.lista == ListaRodzaj::Osoby ? 0 : 1;
    m_podglad[k] = std::make_unique<Podglad>();
    Podglad& p = *m_podglad[k];
    p.splitter = new QSplitter(Qt::Horizontal, t.page);
    p.splitter->setObjectName(k == 0 ? QStringLiteral("AdvSplitterPokazSzczegolyOsoby")
                                     : QStringLiteral("AdvSplitterPokazSzczegolyZwiazki"));
    p.splitter->setChildrenCollapsible(false);
    // The list must be at index 0 and the pane at 1: UstawSzerokoscPodgladu sets the sizes in that
    // order, and the splitterMoved handler reads the pane's width from position 1.
    p.splitter->addWidget(obszar);
    p.panel = new QWidget(p.splitter);
    p.panel->setObjectName(k == 0 ? QStringLiteral("PanelSzczegolyOsoby") : QStringLiteral("PanelSzczegolyZw"));
    // The collapsed pane is 5 pixels wide, whatever its browser would like.
    p.panel->setMinimumWidth(1);
    auto* v = new QVBoxLayout(p.panel);
    v->setContentsMargins(0, 0, 0, 0);
    p.browser = CreateBrowser(p.panel, m_services.previewBrowserFactory);
    p.browser->setObjectName(k == 0 ? QStringLiteral("CppWebBrowserOsoba") : QStringLiteral("CppWebBrowserZw"));
    // Links clicked in the page come to ObsluzLinkPodgladu, whose result goes back to the browser.
    p.browser->SetHandler([this](const QUrl& u) { return ObsluzLinkPodgladu(u); });
    v->addWidget(p.browser);
    p.splitter->addWidget(p.panel);
    p.splitter->setStretchFactor(0, 1);
    p.splitter->setStretchFactor(1, 0);
    // The switch was made with the button bar. If it is not there yet, the pointer stays null, and
    // the methods that use it test for that.
    p.toggle = findChild<QToolButton*>(k == 0 ? QStringLiteral("SpeedButtonSzczegolyOsobyRight")
                                              : QStringLiteral("SpeedButtonSzczegolyZwiazkiRight"));
    const int rodzaj = k + 1;
    // p refers to the object held by m_podglad[k], not to a local one, so the capture outlives
    // this method as long as that entry is not replaced. The signal comes from dragging the
    // handle; setSizes does not emit it.
    connect(p.splitter, &QSplitter::splitterMoved, this, [this, rodzaj, &p] {
        // The width must be stored before PodgladPrzesuniety runs, since that method decides by
        // the stored value.
        p.szerokosc = p.splitter->sizes().value(1);
        PodgladPrzesuniety(rodzaj);
    });
    // Lets eventFilter give the pane its stored width again after each resize of the splitter.
    p.splitter->installEventFilter(this);
    layout->addWidget(p.splitter, 1);
    // Closed at start.
    QTimer::singleShot(0, this, [this, rodzaj] { UstawSzerokoscPodgladu(rodzaj, 10); });
}

// Returns the width last asked for or dragged to, not the one the splitter has at this moment, and
// 0 if there is no pane. A kind of 2 means unions; any other value means persons.
int TFormSlownikDrzew::SzerokoscPodgladu(int rodzaj) const
{
    const Podglad* p = m_podglad[rodzaj == 2 ? 1 : 0].get();
    return p ? p->szerokosc : 0;
}

void TFormSlownikDrzew::UstawSzerokoscPodgladu(int rodzaj, int szerokosc)
{
    Podglad* p = m_podglad[rodzaj == 2 ? 1 : 0].get();
    if (!p)
        return;
    // Stored even if the splitter cannot honour it yet, because eventFilter applies this value
    // again on the next resize.
    p->szerokosc = szerokosc;
    // The list takes whatever the pane leaves; a splitter not laid out yet
    // gets its sizes again when it is.
    const int razem = std::max(p->splitter->width() - p->splitter->handleWidth(), szerokosc + 1);
    // With a splitter 1000 wide and a handle of 5, a pane of 300 leaves 695 for the list. If the
    // splitter is just 100 wide, the total is raised to 301, so the list gets 1 and not a negative
    // size.
    p->splitter->setSizes({razem - szerokosc, szerokosc});
}

PreviewBrowser* TFormSlownikDrzew::PrzegladarkaPodgladu(int rodzaj) const
{
    const Podglad* p = m_podglad[rodzaj == 2 ? 1 : 0].get();
    return p ? p->browser : nullptr;
}

QAbstractButton* TFormSlownikDrzew::PrzyciskPodgladu(int rodzaj) const
{
    const Podglad* p = m_podglad[rodzaj == 2 ? 1 : 0].get();
    return p ? p->toggle : nullptr;
}

QString TFormSlownikDrzew::OstatniAdresPodgladu(int rodzaj) const
{
    const Podglad* p = m_podglad[rodzaj == 2 ? 1 : 0].get();
    return p ? p->ostatni : QString();
}

// Chooses the page for a pane and sends the browser there. 1 and 2 ask for the current person or
// union; 101 and 102 address the same panes through the remainder by 100, but ask for the blank
// page.
void TFormSlownikDrzew::PokazPodglad(int rodzaj)
{
    const int baza = rodzaj % 100;
    Podglad* p = m_podglad[baza == 2 ? 1 : 0].get();
    // Nowhere to write the pages before the folders are known.
    if (!p || Foldery().WorkFolder.isEmpty())
        return;
    const QString folder = preview::FolderTemp();
    QString adres;
    // A closed pane is not given a record page. The stored id must also still lead to a record.
    // For person 17 the address ends in os17.html, for union 17 in zw17.html.
    if (rodzaj < 100 && preview::PanelOtwarty(SzerokoscPodgladu(baza))) {
        KVBaza& b = ProgramDatabase();
        if (baza == 1 && m_idOsoby != -1 && b.FindOsoba(m_idOsoby))
            adres = folder + QStringLiteral("os") + QString::number(m_idOsoby) + QStringLiteral(".html");
        else if (baza == 2 && m_idZwiazku != -1 && b.FindZwiazek(m_idZwiazku))
            adres = folder + QStringLiteral("zw") + QString::number(m_idZwiazku) + QStringLiteral(".html");
    }
    // All the failed cases meet here: several rows, a closed pane, no current record or a deleted
    // one.
    if (adres.isEmpty())
        adres = preview::PlikStronyPustej(baza, folder);
    // Extending a multiple selection does not load the same blank page again. A request for a
    // single record goes on even if the address is unchanged, so the page is loaded anew.
    if (rodzaj > 100 && adres == p->ostatni)
        return;
    p->ostatni = adres;
    p->browser->Navigate(QUrl::fromLocalFile(adres));
}

// Opens a closed pane or closes an open one. The new width comes from the present one and the
// stored setting; the switch and the page are then derived from that width.
void TFormSlownikDrzew::PrzelaczPodglad(int rodzaj, bool przebuduj)
{
    Podglad* p = m_podglad[rodzaj == 2 ? 1 : 0].get();
    if (!p)
        return;
    // Each pane has its own stored width, so opening one does not take over the size of the other.
    int& zapamietana = rodzaj == 2 ? PodgladSzczegolowZwiazkiWidth : PodgladSzczegolowOsobyWidth;
    UstawSzerokoscPodgladu(rodzaj, preview::SzerokoscPoPrzelaczeniu(SzerokoscPodgladu(rodzaj), zapamietana));
    if (p->toggle)
        p->toggle->setChecked(preview::PanelOtwarty(SzerokoscPodgladu(rodzaj)));
    // Comes after the width is set, because PokazPodglad checks whether the pane is open before it
    // picks a page.
    if (przebuduj)
        PokazPodglad(rodzaj);
}

// Runs for each step of a drag. The switch still shows the state before the step, so comparing it
// with the new width finds the moment the pane opens, and the page is loaded then and not at every
// pixel. The switch has to be updated after that test.
void TFormSlownikDrzew::PodgladPrzesuniety(int rodzaj)
{
    Podglad* p = m_podglad[rodzaj == 2 ? 1 : 0].get();
    if (!p)
        return;
    const bool otwarty = preview::PanelOtwarty(SzerokoscPodgladu(rodzaj));
    if (otwarty && p->toggle && !p->toggle->isChecked())
        PokazPodglad(rodzaj);
    if (p->toggle)
        p->toggle->setChecked(otwarty);
    (rodzaj == 2 ? PodgladSzczegolowZwiazkiWidth : PodgladSzczegolowOsobyWidth) = SzerokoscPodgladu(rodzaj);
}

void TFormSlownikDrzew::Podgladdanychosobyzwizkuwtrybiedowydruku1Click()
{
    PodgladToPrint = !PodgladToPrint;
    // The remembered addresses are dropped because the mode has changed, though the file names
    // have not. Otherwise the blank page of a multiple selection would be taken as already shown.
    for (auto& p : m_podglad)
        if (p)
            p->ostatni.clear();
    // Panes without a current record are left alone and follow the new mode at their next page.
    if (m_idOsoby != -1)
        PokazPodglad(1);
    if (m_idZwiazku != -1)
        PokazPodglad(2);
}

// Collects what a link in a preview page may start and leaves the decoding of the address to
// ObsluzLink. The set is filled anew for each click, so services changed in the meantime are
// picked up.
bool TFormSlownikDrzew::ObsluzLinkPodgladu(const QUrl& adres)
{
    preview::Okna okna;
    okna.edytujOsobe = m_services.personEditor;
    // After a person has been edited, the family form is opened through this callback, which takes
    // no id.
    okna.poEdycjiOsoby = [this] { OtworzFormularzRodzinny(); };
    okna.edytujZwiazek = m_services.unionEditor;
    okna.edytujMiejsce = m_services.placeEditor;
    okna.pokazMultimedium = m_services.multimediaViewer;
    okna.pokazObraz = m_services.pictureViewer;
    // Without a service of its own, the window hands the address to the desktop's default program.
    okna.otworzZewnetrznie =
        m_services.openExternal ? m_services.openExternal : [](const QUrl& u) { QDesktopServices::openUrl(u); };
    okna.pokazMiejsce = [this](int id) { PokazOdwolaniaMiejsca(ProgramDatabase().FindMiejsce(id)); };
    okna.wstecz = [this] {
        // The callback is not told which pane the link came from, so it goes by the active list:
        // persons use pane 1, anything else pane 2.
        const bool osoby = IndeksAktywnejListy() == ListaRodzaj::Osoby;
        if (PreviewBrowser* b = PrzegladarkaPodgladu(osoby ? 1 : 2))
            b->Back();
    };
    return preview::ObsluzLink(adres, preview::FolderTemp(), okna);
}

// ---- tiles -----------------------------------------------------------------------

void TFormSlownikDrzew::BuildKafelki(ListTab& t)
{
    using namespace UstawieniaGlobalne;
    // Ties the list to the global setting that remembers its form. The pointer is kept because
    // SBLVMultimediaListaClick writes the new choice through it. Lists without tiles return here,
    // before a view is made.
    switch (t.lista) {
    case ListaRodzaj::Osoby:
        t.kafelkiUstawienie = &gListViewOsobyKafelki;
        break;
    case ListaRodzaj::Zwiazki:
        t.kafelkiUstawienie = &gListViewZwiazkiKafelki;
        break;
    case ListaRodzaj::Zdjecia:
        t.kafelkiUstawienie = &gListViewMultimediaKafelki;
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        t.kafelkiUstawienie = &gListViewZdjeciaGrupoweKafelki;
        break;
    case ListaRodzaj::KartyGrobow:
        t.kafelkiUstawienie = &gListViewKaryGrobowKafelki;
        break;
    case ListaRodzaj::Miejsca:
        t.kafelkiUstawienie = &gListViewMiejscaKafelki;
        break;
    default:
        return;
    }
    // The tile view lies in the same area as the table, and one of them is shown at a time. It
    // starts hidden.
    t.kafelki = new QListView(t.obszar);
    t.kafelki->setObjectName(QStringLiteral("Kafelki"));
    t.kafelki->setViewMode(QListView::IconMode);
    t.kafelki->setUniformItemSizes(true);
    t.kafelki->setMovement(QListView::Static);
    t.kafelki->setResizeMode(QListView::Adjust);
    t.kafelki->setWrapping(true);
    t.kafelki->setSpacing(0);
    t.kafelki->setMouseTracking(true);
    t.kafelki->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t.kafelki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t.kafelki->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // setModel gives the view a selection model of its own, so the shared one has to be set after
    // it. Both views must use the same model for the sharing to work.
    t.kafelki->setModel(t.model);
    // One selection for both forms: the handlers see the same rows.
    t.kafelki->setSelectionModel(t.view->selectionModel());
    t.kafelki->setItemDelegate(new TileDelegate(t.lista, t.kafelki));
    t.kafelki->hide();
    static_cast<QVBoxLayout*>(t.obszar->layout())->addWidget(t.kafelki, 1);
    t.kafelki->installEventFilter(this);
    // The lambdas below run long after this method, so they keep the tab's address; the tab must
    // not move in memory.
    ListTab* tp = &t;
    connect(t.kafelki, &QWidget::customContextMenuRequested, this, [this, tp](const QPoint& pos) {
        // The menu is made for this one use. exec() returns when it closes, and deleteLater() then
        // frees it once its events are done.
        if (QMenu* menu = PopupListy(tp->lista)) {
            menu->exec(tp->kafelki->viewport()->mapToGlobal(pos));
            menu->deleteLater();
        }
    });
    // Without this policy the view does not emit the signal connected above.
    t.kafelki->setContextMenuPolicy(Qt::CustomContextMenu);
    // The stored form is taken at start.
    const bool on = *t.kafelkiUstawienie;
    // Put off until the event loop runs, so that the rest of the window can be built first. The
    // setting is read beforehand and captured by value, because the click handler overwrites it.
    QTimer::singleShot(0, this, [this, tp, on] {
        // Indexed by the list's ListaRodzaj value, so the order depends on those numbers. The
        // entry is the tag of the list form and 1 is added for tiles: 9 becomes 10 when the
        // persons were last shown as tiles.
        const int tagi[] = {0, 1, 9, 0, 11, 3, 0, 5, 7};
        SBLVMultimediaListaClick(tagi[tp->lista] + (on ? 1 : 0));
    });
}

// isVisibleTo asks whether the tiles would show if their area did. isVisible would say no while
// another tab is in front, and the form would be taken for the list.
bool TFormSlownikDrzew::PokazujeKafelki(int lista) const
{
    const ListTab* t = Tab(lista);
    return t && t->kafelki && t->kafelki->isVisibleTo(t->obszar);
}

QListView* TFormSlownikDrzew::WidokKafelkow(int lista) const
{
    const ListTab* t = Tab(lista);
    return t ? t->kafelki : nullptr;
}

void TFormSlownikDrzew::UstawOdstepyKafelkow(int lista, int odstep)
{
    ListTab* t = Tab(lista);
    if (!t || !t->kafelki || !PokazujeKafelki(lista))
        return;
    // A view that is not on the screen may still have an old width, so the width of the
    // surrounding area is used until it is.
    const int szerokosc = t->kafelki->isVisible() ? t->kafelki->width() : t->obszar->width();
    t->kafelki->setGridSize(orma::tiles::OdstepyKafelkow(szerokosc, orma::tiles::RozmiarKafelka(lista), odstep));
}

// Serves all six lists with tiles, not just the multimedia. Odd tags choose the list form and even
// ones the tiles: tag 10 gives the persons and, as 10 % 2 is 0, their tiles.
void TFormSlownikDrzew::SBLVMultimediaListaClick(int tag)
{
    static const int listy[] = {0,
                                ListaRodzaj::Zdjecia,
                                ListaRodzaj::Zdjecia,
                                ListaRodzaj::ZdjeciaGrupowe,
                                ListaRodzaj::ZdjeciaGrupowe,
                                ListaRodzaj::KartyGrobow,
                                ListaRodzaj::KartyGrobow,
                                ListaRodzaj::Miejsca,
                                ListaRodzaj::Miejsca,
                                ListaRodzaj::Osoby,
                                ListaRodzaj::Osoby,
                                ListaRodzaj::Zwiazki,
                                ListaRodzaj::Zwiazki};
    // Tag 0 is a filler in the tables, so the valid range is 1 to 12. The check comes before the
    // tag is used as an index.
    if (tag < 1 || tag > 12)
        return;
    ListTab* t = Tab(listy[tag]);
    if (!t || !t->kafelki)
        return;
    // The map is the places' third form and has to be left before the list or the tiles can take
    // its place.
    if (t->lista == ListaRodzaj::Miejsca && m_mapaWlaczona)
        PokazPanelMapy(false);
    const bool kafelki = tag % 2 == 0;
    // Must be read before the setVisible calls below, since PokazujeKafelki judges by the view's
    // visibility and would then report the new form.
    const bool zmiana = kafelki != PokazujeKafelki(t->lista);
    // The list with groups keeps its group view; tiles show the items.
    const bool grupy = t->lista == ListaRodzaj::Zdjecia && m_trybGrupowania != 0;
    // The table gives way to the tiles, and also to the group view when the multimedia are
    // grouped.
    t->view->setVisible(!kafelki && !grupy);
    if (t->opisy)
        t->opisy->setVisible(!kafelki);
    if (grupy)
        m_widokGrup->setVisible(!kafelki);
    t->kafelki->setVisible(kafelki);
    // The shown form takes the whole place (the fixed column's row keeps
    // its share otherwise).
    auto* obszar = static_cast<QVBoxLayout*>(t->obszar->layout());
    // With tiles on, their item gets 1 and the others 0; with the list on, it is the other way
    // round. Items that hold a layout have no widget and count as not being the tiles.
    for (int i = 0; i < obszar->count(); ++i)
        obszar->setStretch(i, (obszar->itemAt(i)->widget() == t->kafelki) == kafelki ? 1 : 0);
    *t->kafelkiUstawienie = kafelki;
    // The pressed button shows the form.
    const char* const nazwy[] = {"",
                                 "SBLVMultimediaLista",
                                 "SBLVMultimediaKafelki",
                                 "SBLVGrupoweLista",
                                 "SBLVGrupoweKafelki",
                                 "SBLVKartyGrobowLista",
                                 "SBLVKartyGrobowKafelki",
                                 "SBLVMiejscaLista",
                                 "SBLVMiejscaKafelki",
                                 "SBLVOsobyLista",
                                 "SBLVOsobyKafelki",
                                 "SBLVZwiazkiLista",
                                 "SBLVZwiazkiKafelki"};
    // setChecked does not emit triggered, so this does not call the method again. The exclusive
    // group releases the button of the other form.
    if (auto* b = findChild<QToolButton*>(QLatin1String(nazwy[tag])); b && b->defaultAction())
        b->defaultAction()->setChecked(true);
    // Has to follow setVisible, because UstawOdstepyKafelkow does nothing for a list whose tiles
    // are not shown.
    if (kafelki)
        UstawOdstepyKafelkow(t->lista, 4);
    // Pressing the form already shown normally ends here. For the group photos and grave cards the
    // list form is still set up and refreshed again, while their tiles stop a few lines below.
    const bool zawsze = t->lista == ListaRodzaj::ZdjeciaGrupowe || t->lista == ListaRodzaj::KartyGrobow;
    if (!zmiana && !zawsze)
        return;
    // Columns matter to the list form alone, so the stored set is applied when the table comes
    // back.
    if (!kafelki)
        ZastosujZestawKolumn(t->lista, ProgramColumnsSettings().GetColumn(t->lista).Nazwa, false);
    if (kafelki && zawsze)
        return; // the group photos and grave cards keep their rows
    // Each refresh gets the id of the current record of its list, so the record is known after the
    // rows are read again.
    switch (t->lista) {
    case ListaRodzaj::Osoby:
        OdswiezListeOsob(m_idOsoby, true);
        break;
    case ListaRodzaj::Zwiazki:
        OdswiezListeZwiazkow(m_idZwiazku, true);
        break;
    case ListaRodzaj::Zdjecia:
        OdswiezListeMultimediow(m_idZdjecia, true);
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        OdswiezListeZdjecGrupowych(m_idZG, true);
        break;
    case ListaRodzaj::KartyGrobow:
        OdswiezListeKartGrobow(m_idKG, true);
        break;
    case ListaRodzaj::Miejsca:
        OdswiezListeMiejsc(m_idMiejsca, true);
        break;
    default:
        break;
    }
}

// Watches the tile views and the two preview splitters, which are registered with
// installEventFilter when they are built. The event is only observed: it goes on to the base class
// and is not swallowed.
bool TFormSlownikDrzew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        // A new width changes how many tiles fit in a row, so the grid is calculated again with
        // the same spacing of 4 that is used when the tiles are opened.
        for (const auto& t : m_listy)
            if (t->kafelki == watched)
                UstawOdstepyKafelkow(t->lista, 4);
        // The pane keeps its width and the list takes the difference: with a pane of 300, a window
        // made 200 pixels narrower takes those 200 from the list.
        for (int k = 0; k < 2; ++k)
            if (m_podglad[k] && m_podglad[k]->splitter == watched)
                UstawSzerokoscPodgladu(k + 1, m_podglad[k]->szerokosc);
    }
    return ProgramMainWindow::eventFilter(watched, event);
}

// ---- the multimedia filter menu --------------------------------------------------------

void TFormSlownikDrzew::BuildFiltrZdjec(ListTab& t, QHBoxLayout* bar)
{
    m_filtrZdjec = new QToolButton(t.page);
    m_filtrZdjec->setObjectName(QStringLiteral("AdvToolButtonFiltrZdjecia"));
    m_filtrZdjec->setText(tr("Mutlimedia [Wszystko]"));
    m_filtrZdjec->setPopupMode(QToolButton::InstantPopup);
    // The property holds the current filter: 0 for everything, 1 to 9 for a kind of link and -1
    // for items without one. It is written by ZdjciaMiejsca1Click and read whenever the menu
    // opens.
    m_filtrZdjec->setProperty("tag", 0);
    auto* menu = new QMenu(m_filtrZdjec);
    menu->setObjectName(QStringLiteral("PopupMenuFiltrZdjc"));
    m_filtrZdjec->setMenu(menu);
    // The number 7 is not in this table because it belongs to the category entries, which
    // BudujMenuKategorii creates with the same data role.
    static const std::pair<const char*, int> wpisy[] = {{QT_TR_NOOP("Wszystko"), 0},
                                                        {QT_TR_NOOP("dotyczące Osób"), 1},
                                                        {QT_TR_NOOP("dotyczące Osób żyjących"), 8},
                                                        {QT_TR_NOOP("dotyczące Osób zmarłych"), 9},
                                                        {QT_TR_NOOP("dotyczące Związków"), 2},
                                                        {QT_TR_NOOP("dotyczące Zdarzeń"), 3},
                                                        {QT_TR_NOOP("dotyczące Kart grobów"), 4},
                                                        {QT_TR_NOOP("dotyczące Miejsc"), 5},
                                                        {QT_TR_NOOP("dotyczące Źródeł"), 6},
                                                        {QT_TR_NOOP("bez powiązania do obiektu"), -1}};
    static const char* const przelaczniki[] = {
        QT_TR_NOOP("Zdjęcia"),   QT_TR_NOOP("Audio/Wideo"),   QT_TR_NOOP("Ddokumenty"), QT_TR_NOOP("Strony WWW"),
        QT_TR_NOOP("Profilowe"), QT_TR_NOOP("Nie profilowe"), QT_TR_NOOP("Prywatne"),   QT_TR_NOOP("Publiczne")};
    for (const auto& [caption, tag] : wpisy) {
        QAction* a = menu->addAction(tr(caption));
        a->setCheckable(true);
        a->setData(tag);
        connect(a, &QAction::triggered, this, [this, a] { ZdjciaMiejsca1Click(a); });
    }
    // Left empty here; the categories are read from the database each time the menu opens, so new
    // ones appear without a rebuild.
    QMenu* kategorie = menu->addMenu(tr("Należące do kategorii"));
    kategorie->setObjectName(QStringLiteral("Kategorie"));
    menu->addSeparator();
    for (const char* caption : przelaczniki) {
        QAction* a = menu->addAction(tr(caption));
        a->setCheckable(true);
        a->setChecked(true);
        // Marks the independent switches. They keep their own check marks, while those of the
        // entries above are set again from the filter each time the menu opens.
        a->setProperty("przelacznik", true);
        connect(a, &QAction::triggered, this, [this] { WyszukajZdjecia(); });
    }
    // Clicking a checkable entry flips its mark, so choosing the active filter twice would clear
    // it. Setting the marks from the property at each opening puts this right. The submenu's entry
    // is left out, because its missing data would read as 0, the value for everything.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, kategorie] {
        const int tag = m_filtrZdjec->property("tag").toInt();
        for (QAction* a : menu->actions())
            if (a->isCheckable() && !a->property("przelacznik").toBool() && !a->menu())
                a->setChecked(a->data().toInt() == tag);
        BudujMenuKategorii(2, kategorie);
    });
    bar->addWidget(m_filtrZdjec);
}

// Fills the submenu for one of two uses. Mode 1 lists the categories to which the records of lista
// can be added; any other mode builds the multimedia filter, where lista is not used.
void TFormSlownikDrzew::BudujMenuKategorii(int tryb, QMenu* podmenu, int lista)
{
    if (!podmenu)
        return;
    // Deletes the actions the menu owns and with them their connections, so the handlers made at
    // the last opening do not pile up.
    podmenu->clear();
    // A category is shown as it is written: an "&" is no accelerator here.
    const auto dodaj = [podmenu](const QString& kategoria) {
        QAction* a = podmenu->addAction(QString(kategoria).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Keeps the category as it is stored. For "R&D" the visible text is "R&&D", and filtering
        // by that would find nothing; ZdjciaMiejsca1Click therefore reads this property before the
        // text.
        a->setProperty("kategoria", kategoria);
        return a;
    };
    const QStringList kategorie = ListaKategorii(ProgramDatabase());
    if (tryb == 1) {
        for (const QString& k : kategorie) {
            QAction* a = dodaj(k);
            connect(a, &QAction::triggered, this, [this, lista, k] {
                if (m_services.dodajDoKategorii)
                    m_services.dodajDoKategorii(lista, k);
            });
        }
        return;
    }
    // The entry that stands for the submenu in its parent. It is checked when one of the
    // categories is the active filter, so the choice can be seen without opening the submenu.
    QAction* calosc = podmenu->menuAction();
    calosc->setCheckable(true);
    calosc->setChecked(false);
    const bool filtrKategorii = m_filtrZdjec && m_filtrZdjec->property("tag").toInt() == 7;
    // The empty category comes first: the items that have none.
    QStringList wpisy{QString()};
    wpisy << kategorie;
    for (const QString& k : wpisy) {
        QAction* a = dodaj(k);
        a->setCheckable(true);
        // All categories share this number; which one is meant is told by the property set in
        // dodaj.
        a->setData(7);
        // The name alone is not enough: m_kategoriaFiltru keeps the last category after another
        // filter is chosen, so the filter number must be 7 as well.
        if (filtrKategorii && k == m_kategoriaFiltru) {
            a->setChecked(true);
            calosc->setChecked(true);
        }
        connect(a, &QAction::triggered, this, [this, a] { ZdjciaMiejsca1Click(a); });
    }
}

// Makes a menu entry the current filter, in the button's text, the stored number and the category,
// and then searches. A null entry resets the button to everything without a search, which leaves
// that to the caller.
void TFormSlownikDrzew::ZdjciaMiejsca1Click(QAction* entry)
{
    const int tag = entry ? entry->data().toInt() : 0;
    // Tests whether the property exists, not whether it has text: the entry for items without a
    // category carries an empty string, which is still a valid value and becomes the filter.
    QString caption = !entry                                   ? tr("Wszystko")
                      : entry->property("kategoria").isValid() ? entry->property("kategoria").toString()
                                                               : entry->text();
    if (tag == 7) {
        m_kategoriaFiltru = caption;
        m_filtrZdjec->setText(GetTekst(6020) + QStringLiteral(" [") + caption + QLatin1Char(']'));
    } else {
        m_filtrZdjec->setText(tr("Multimedia [") + caption + QLatin1Char(']'));
    }
    m_filtrZdjec->setProperty("tag", tag);
    // The search comes last, when the number and the category are both in place.
    if (entry)
        WyszukajZdjecia();
}
