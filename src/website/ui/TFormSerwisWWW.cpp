/*
 * Builds the dialog that edits the settings of the generated website, loads and saves them, and
 * runs the generation. While the tabs are built, helper methods pair controls with pointers to
 * fields of the settings, and these pairs serve both directions: UstawUstawienia fills the
 * controls and Ustawienia reads them back into m_u. The colour, the menu links, the families and
 * the tree groups are carried over separately. Przygotuj loads the stored settings at the first
 * opening, and only after that may the form write them back by itself. The generation works on a
 * copy of the settings taken when it starts.
 */
#include "website/ui/TFormSerwisWWW.h"

#include "commands/ui/MainWindowCommands.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "platform/Folders.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "reports/ui/TFormRaportSzczegoly.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "website/SerwisWWW.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The first form constructed, as returned by instance(). It is a plain pointer without ownership,
// and the destructor of that same form clears it.
TFormSerwisWWW* gForm = nullptr;

// The tree groups' rows: level 0 a group, level 1 a view with its id.
constexpr int kRolaWidoku = Qt::UserRole + 1;

const char* const kFiltrObrazow =
    "All (*.jpg;*.jpeg;*.bmp;*.gif;*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;"
    "Bitmaps (*.bmp);;Wszystkie pliki (*)";

// May be null when no database is open, so callers test it. It is read anew at each call instead
// of being kept in the form.
KVBaza* baza()
{
    return gBaza;
}

// The reverse of the join in UstawUstawienia: "a\nb" gives two lines. An empty memo gives a list
// with one empty line, not an empty list.
QStringList linie(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

TFormSerwisWWW::TFormSerwisWWW(QWidget* parent, WebsiteFormServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Serwis WWW"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    PageControl = new QTabWidget(this);
    budujDanePodstawowe();
    budujRodziny();
    budujZakresDanych();
    budujStroneStartowaIKontakt();
    budujInne();
    budujPrzyciski();
    // Must follow all the build steps, because it dereferences the controls they create, and the
    // tree's selection model belongs to the model set in budujRodziny.
    polaczSygnaly();

    // Shows the initial settings and, just as important, marks which check boxes are page options;
    // Ustawienia and UstawElementyPodrzedne depend on that mark.
    UstawUstawienia(m_u);
    if (!gForm)
        gForm = this;
}

// ---- the controls ---------------------------------------------------------------

QWidget* TFormSerwisWWW::nowaZakladka(const QString& tytul)
{
    auto* w = new QWidget(PageControl);
    PageControl->addTab(w, tytul);
    return w;
}

// Creates the field, stores it through the reference and returns it, so it can be created inside
// an addRow call. With a null `pole` the field is not paired with a setting and is neither filled
// nor read automatically.
QLineEdit* TFormSerwisWWW::nowePole(QLineEdit*& e, const char* nazwa, QString UstawieniaSerwisuWWW::*pole)
{
    e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nazwa));
    if (pole)
        m_edits.append({e, pole});
    return e;
}

// Pairs the box with its setting without testing `pole`, so here it must not be null.
QCheckBox* TFormSerwisWWW::nowyWybor(QCheckBox*& c, const char* nazwa, const QString& tekst,
                                     bool UstawieniaSerwisuWWW::*pole)
{
    c = new QCheckBox(tekst, this);
    c->setObjectName(QString::fromLatin1(nazwa));
    m_checks.append({c, pole});
    return c;
}

// The setting holds the index of the chosen item, not its text. The order of the items is
// therefore part of the stored data: reordering a list changes what saved settings mean.
QComboBox* TFormSerwisWWW::nowaLista(QComboBox*& c, const char* nazwa, const QStringList& pozycje,
                                     int UstawieniaSerwisuWWW::*pole)
{
    c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nazwa));
    c->addItems(pozycje);
    if (pole)
        m_combos.append({c, pole});
    return c;
}

QPushButton* TFormSerwisWWW::nowyPrzycisk(QPushButton*& b, const char* nazwa, const QString& tekst)
{
    b = new QPushButton(tekst, this);
    b->setObjectName(QString::fromLatin1(nazwa));
    return b;
}

// Puts the field and a "..." button into one row. The field must exist already, since its pointer
// is taken by value; the layout is returned so that the caller can add further buttons to the row.
std::pair<QWidget*, QHBoxLayout*> TFormSerwisWWW::poleZWyborem(QLineEdit* e, QToolButton*& wybierz)
{
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    wybierz = new QToolButton(w);
    wybierz->setText(QStringLiteral("..."));
    l->addWidget(e, 1);
    l->addWidget(wybierz);
    return {w, l};
}

// ---- "Dane podstawowe" ----------------------------------------------------

void TFormSerwisWWW::budujDanePodstawowe()
{
    QWidget* s = nowaZakladka(tr("Dane podstawowe"));
    auto* v = new QVBoxLayout(s);
    auto* f = new QFormLayout;
    // Created in a statement of its own, because poleZWyborem on the next line needs the finished
    // field.
    nowePole(FolderSerwisu, "WWWKat", &UstawieniaSerwisuWWW::FolderSerwisu);
    auto [katalog, katalogLayout] = poleZWyborem(FolderSerwisu, WWWKatWybierz);
    katalogLayout->addWidget(nowyPrzycisk(BitBtn2, "BitBtn2", tr("Pokaż folder")));
    f->addRow(tr("Katalog"), katalog);
    f->addRow(tr("Nazwa pliku"),
              nowePole(PlikStronyStartowej, "LabeledEditStart", &UstawieniaSerwisuWWW::PlikStronyStartowej));
    f->addRow(tr("Tytuł serwisu"), nowePole(TytulSerwisu, "LabeledEditTytul", &UstawieniaSerwisuWWW::TytulSerwisu));
    f->addRow(tr("Kodowanie"),
              nowaLista(AdvComboBoxKodowanie, "AdvComboBoxKodowanie",
                        {QStringLiteral("Windows-1250"), QStringLiteral("UTF-8"), QStringLiteral("ISO-8859-2")},
                        &UstawieniaSerwisuWWW::Kodowanie));
    v->addLayout(f);
    v->addWidget(nowyWybor(PokazPoGenerowaniu, "CheckBoxPokaz", tr("Pokaż po uruchomieniu"),
                           &UstawieniaSerwisuWWW::PokazPoGenerowaniu));
    v->addWidget(nowyWybor(KopiujMultimedia, "CheckBoxKopiuj", tr("Kopiuj pliki multimedialne do katalogu serwisu WWW"),
                           &UstawieniaSerwisuWWW::KopiujMultimedia));
    v->addWidget(nowyWybor(NazwyPlikowZId, "CheckBoxTworzNazwyPoID", tr("Twórz nazwy plików na podstawie ID zdjęcia"),
                           &UstawieniaSerwisuWWW::NazwyPlikowZId));

    auto* tloBox = new QGroupBox(tr(" Tło "), s);
    auto* tf = new QFormLayout(tloBox);
    // This button both shows and changes the colour. It is in none of the paired lists; its value
    // travels through m_kolor and pokazKolor.
    nowyPrzycisk(KolorTla, "PanelKolor", QString());
    KolorTla->setMinimumWidth(80);
    tf->addRow(tr("Kolor"), KolorTla);
    nowePole(PlikTla, "AdvFileNameEditPlikGraficzny", &UstawieniaSerwisuWWW::PlikTla);
    auto [tloPlik, tloLayout] = poleZWyborem(PlikTla, PlikGraficznyWybierz);
    tloLayout->addWidget(nowyPrzycisk(BitBtn1, "BitBtn1", tr("Usuń")));
    tf->addRow(tr("Plik graficzny"), tloPlik);
    tf->addRow(tr("Położenie [CSS]"), nowePole(StylTla, "LabeledEditTloStyl", &UstawieniaSerwisuWWW::StylTla));
    tf->addRow(nowyWybor(PrzezroczysteTabele, "CheckBoxPrzezroczysteTabele",
                         tr("Tabele z listą osób, związków itd. lekko przezroczyste [będzie wówczas widoczne tło]"),
                         &UstawieniaSerwisuWWW::PrzezroczysteTabele));
    v->addWidget(tloBox);

    auto* menuBox = new QGroupBox(tr("Odwołania w menu "), s);
    auto* mv = new QVBoxLayout(menuBox);
    OdnosnikiMenu = new QTableView(menuBox);
    OdnosnikiMenu->setObjectName(QStringLiteral("ValueListEditorURL"));
    // One row for each link, with the name in column 0 and the address in column 1. Ustawienia
    // reads the rows in this order, so the columns must stay as they are.
    ModelURL = new QStandardItemModel(0, 2, OdnosnikiMenu);
    ModelURL->setHorizontalHeaderLabels({tr("Nazwa"), tr("URL")});
    OdnosnikiMenu->setModel(ModelURL);
    OdnosnikiMenu->horizontalHeader()->setStretchLastSection(true);
    OdnosnikiMenu->verticalHeader()->hide();
    mv->addWidget(OdnosnikiMenu);
    auto* mh = new QHBoxLayout;
    mh->addWidget(new QLabel(tr("Położenie"), menuBox));
    mh->addWidget(nowaLista(AdvComboBoxPolozenieMenu, "AdvComboBoxPolozenieMenu", {tr("Na początku"), tr("Na końcu")},
                            &UstawieniaSerwisuWWW::PolozenieMenu));
    mh->addStretch();
    mh->addWidget(nowyPrzycisk(Button1, "Button1", tr("Dodaj")));
    mh->addWidget(nowyPrzycisk(Button2, "Button2", tr("Usuń")));
    mv->addLayout(mh);
    v->addWidget(menuBox);
}

// ---- "Rodziny i grupowanie widoków" --------------------------------------

void TFormSerwisWWW::budujRodziny()
{
    QWidget* s = nowaZakladka(tr("Rodziny i grupowanie widoków"));
    auto* v = new QVBoxLayout(s);
    v->addWidget(nowyWybor(TylkoWybraneRodziny, "CheckBoxDaneWybranychRodzin",
                           tr("Publikuj zdarzenia, osoby, związki, zdjęcia grupowe, drzewa tylko wybranych rodzin"),
                           &UstawieniaSerwisuWWW::TylkoWybraneRodziny));
    Label1 = new QLabel(tr("Zaznaczy rodziny, których dane chcesz opublikować"), s);
    v->addWidget(Label1);
    // Despite its name this list shows the families, filled by odbudujRodziny.
    ListViewWidoki = new QListView(s);
    ListViewWidoki->setObjectName(QStringLiteral("ListViewWidoki"));
    ModelRodzin = new QStandardItemModel(ListViewWidoki);
    ListViewWidoki->setModel(ModelRodzin);
    // The row's text is what gets stored for a checked family, so it must not be edited. The check
    // boxes work all the same.
    ListViewWidoki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(ListViewWidoki);
    PanelFunkcjeRodziny = new QWidget(s);
    auto* rh = new QHBoxLayout(PanelFunkcjeRodziny);
    rh->setContentsMargins(0, 0, 0, 0);
    rh->addWidget(nowyPrzycisk(SpeedButton1, "SpeedButton1", tr("Zaznacz wszystkie")));
    rh->addWidget(nowyPrzycisk(SpeedButton2, "SpeedButton2", tr("Odznacz wszystkie")));
    rh->addStretch();
    v->addWidget(PanelFunkcjeRodziny);

    v->addWidget(nowyWybor(DrzewaWGrupach, "CheckBoxGrupyDrzew",
                           tr("Wyświetlaj listę widoków drzew w grupach i w określonej kolejności"),
                           &UstawieniaSerwisuWWW::DrzewaWGrupach));
    TreeViewGrupyDrzew = new QTreeView(s);
    TreeViewGrupyDrzew->setObjectName(QStringLiteral("TreeViewGrupyDrzew"));
    ModelGrup = new QStandardItemModel(TreeViewGrupyDrzew);
    TreeViewGrupyDrzew->setModel(ModelGrup);
    TreeViewGrupyDrzew->setHeaderHidden(true);
    // Editing starts with the platform's edit key or through an explicit edit() call. View rows
    // are made non-editable one by one, which leaves the groups as the rows that can be renamed.
    TreeViewGrupyDrzew->setEditTriggers(QAbstractItemView::EditKeyPressed);
    v->addWidget(TreeViewGrupyDrzew);
    PanelFunkcjeDrzewa = new QWidget(s);
    auto* dh = new QHBoxLayout(PanelFunkcjeDrzewa);
    dh->setContentsMargins(0, 0, 0, 0);
    dh->addWidget(nowyPrzycisk(SpeedButtonGora, "SpeedButtonGora", tr("Przesuń w górę")));
    dh->addWidget(nowyPrzycisk(SpeedButtonDol, "SpeedButtonDol", tr("Przesuń w dół")));
    dh->addWidget(nowyPrzycisk(ButtonNowaGrupa, "ButtonNowaGrupa", tr("Nowa grupa")));
    dh->addWidget(nowyPrzycisk(ButtonDodajDrzewo, "ButtonDodajDrzewo", tr("Dodaj drzewo")));
    dh->addWidget(nowyPrzycisk(ButtonUsunItem, "ButtonUsunItem", tr("Usuń")));
    dh->addWidget(nowyPrzycisk(ButtonEdytuj, "ButtonEdytuj", tr("Edytuj")));
    v->addWidget(PanelFunkcjeDrzewa);
}

// ---- "Zakres danych" --------------------------------------------------------

void TFormSerwisWWW::budujZakresDanych()
{
    QWidget* s = nowaZakladka(tr("Zakres danych"));
    auto* v = new QVBoxLayout(s);
    auto* funkcje = new QGroupBox(tr("   Funkcje dostępne w menu serwisu  "), s);
    auto* g = new QGridLayout(funkcje);
    using U = UstawieniaSerwisuWWW;
    // Each entry gives the box to create, its object name, its caption, its settings field, and
    // then the grid row and column. The box is given as a pointer to the member pointer because it
    // does not exist until the loop below creates it. For example, Zrodla with 0, 2 lands at the
    // top of the third column.
    const std::tuple<QCheckBox**, const char*, QString, bool U::*, int, int> opcje[] = {
        {&Drzewa, "CheckBoxWidoki", tr("Drzewa"), &U::Drzewa, 0, 0},
        {&DrzewaLiniowe, "CheckBoxWidokHTML", tr("typu [struktura liniowa]"), &U::DrzewaLiniowe, 1, 0},
        {&DrzewaZeZdjeciami, "CheckBoxWidokZeZdjeciami", tr("Pokaż zdjęcia osób"), &U::DrzewaZeZdjeciami, 2, 0},
        {&DrzewaZNumeracja, "CheckBoxPokazNumeracje", tr("Pokaż numerację"), &U::DrzewaZNumeracja, 3, 0},
        {&DrzewaGraficzne, "CheckBoxPlikGraficzny", tr("typu [struktura graficzna]"), &U::DrzewaGraficzne, 4, 0},
        {&Statystyka, "CheckBoxStatystyka", tr("Statystyka"), &U::Statystyka, 5, 0},
        {&ScalajNazwiska, "CheckBoxScalajNazwisko", tr("Scalaj nazwiska SKA->SKI, CKA->CKI, DZKA->DZKI"),
         &U::ScalajNazwiska, 6, 0},
        {&HistoriaRodziny, "CheckBoxHistoriaRodziny", tr("Historia rodziny"), &U::HistoriaRodziny, 7, 0},
        {&IndeksAlfabetyczny, "CheckBoxIndeksAlaf", tr("Indeks osób alfabetyczny"), &U::IndeksAlfabetyczny, 0, 1},
        {&IndeksChronologiczny, "CheckBoxIndeksChrono", tr("Indeks osób chronologiczny"), &U::IndeksChronologiczny, 1,
         1},
        {&IndeksZwiazkow, "CheckBoxIndeksZw", tr("Indeks związków"), &U::IndeksZwiazkow, 2, 1},
        {&IndeksMultimediow, "CheckBoxIndeksMulti", tr("Indeks multimediów"), &U::IndeksMultimediow, 3, 1},
        {&TylkoIndeksZdjec, "CheckBoxTylkoZdjecia", tr("Tylko indeks zdjęć"), &U::TylkoIndeksZdjec, 4, 1},
        {&ZdjeciaGrupowe, "CheckBoxZdjeciaGrupowe", tr("Zdjęcia grupowe"), &U::ZdjeciaGrupowe, 5, 1},
        {&Monografie, "CheckBoxMonografie", tr("Monografie"), &U::Monografie, 6, 1},
        {&IndeksMiejsc, "CheckBoxMiejsca", tr("Indeks miejsc"), &U::IndeksMiejsc, 7, 1},
        {&Zrodla, "CheckBoxZrodla", tr("Źródła"), &U::Zrodla, 0, 2},
        {&KartyGrobow, "CheckBoxKartyGrobow", tr("Karty grobów"), &U::KartyGrobow, 1, 2},
        {&Kontakt, "CheckBoxKontakt", tr("Kontakt"), &U::Kontakt, 2, 2},
        {&Rocznice, "CheckBoxRocznice", tr("Rocznice"), &U::Rocznice, 3, 2},
        {&Urodziny, "CheckBoxUrodziny", tr("Rocznice urodzin"), &U::Urodziny, 4, 2},
        {&RoczniceSmierci, "CheckBoxRocznicaSmierci", tr("Rocznice śmierci"), &U::RoczniceSmierci, 5, 2},
        {&RoczniceZwiazkow, "CheckBoxRoczniceZwiazkow", tr("Rocznice pożycia małżeńskiego"), &U::RoczniceZwiazkow, 6,
         2},
        {&Imieniny, "CheckBoxImieniny", tr("Imieniny"), &U::Imieniny, 7, 2},
    };
    for (const auto& o : opcje)
        g->addWidget(nowyWybor(*std::get<0>(o), std::get<1>(o), std::get<2>(o), std::get<3>(o)), std::get<4>(o),
                     std::get<5>(o));
    auto* f = new QFormLayout;
    // The setting receives the position in the list, not the number of years: choosing "50" stores
    // 2.
    f->addRow(tr("Skok przedziału czasu"),
              nowaLista(SkokPrzedzialuLat, "LUComboSkokCzasu",
                        {QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")},
                        &U::SkokPrzedzialuLat));
    f->addRow(
        tr("Rozpocznij od miesiąca"),
        nowaLista(PierwszyMiesiacRocznic, "LUComboRozpocznijOd",
                  {tr("Styczeń"), tr("Luty"), tr("Marzec"), tr("Kwiecień"), tr("Maj"), tr("Czerwiec"), tr("Lipiec"),
                   tr("Sierpień"), tr("Wrzesień"), tr("Październik"), tr("Listopad"), tr("Grudzień")},
                  &U::PierwszyMiesiacRocznic));
    // The index is one less than the number shown, so 12 months is index 11, the value Przygotuj
    // sets.
    QStringList miesiace;
    for (int i = 1; i <= 12; ++i)
        miesiace << QString::number(i);
    f->addRow(tr("Liczba miesięcy"),
              nowaLista(LiczbaMiesiecyRocznic, "LUComboLiczbaMiesiecy", miesiace, &U::LiczbaMiesiecyRocznic));
    f->addRow(tr("Google Maps API Key"),
              nowePole(LabeledEditGoogleMapsApiKey, "LabeledEditGoogleMapsApiKey", &U::KluczMapGoogle));
    // The boxes above fill grid rows 0 to 7, so this form goes into row 8 and spans all three
    // columns. A ninth row of boxes would need this number raised.
    g->addLayout(f, 8, 0, 1, 3);
    v->addWidget(funkcje);

    auto* profilBox = new QGroupBox(tr("Profil eksportu danych"), s);
    auto* pv = new QVBoxLayout(profilBox);
    auto* ph = new QHBoxLayout;
    ph->addWidget(new QLabel(tr("Wybierz profil"), profilBox));
    // Button3Click turns the index of this list into a profile number by adding 10, so the order
    // of the four entries matters there too.
    ph->addWidget(
        nowaLista(ProfilDanych, "LUComboProfil",
                  {tr("WWW - Pełny"), tr("WWW - Publiczny"), tr("WWW - Ograniczony"), tr("WWW - Użytkownika")},
                  &U::ProfilDanych),
        1);
    ph->addWidget(nowyPrzycisk(Button3, "Button3", tr("Dostosuj ...")));
    pv->addLayout(ph);
    pv->addWidget(nowyWybor(ZyjaceJakZastrzezone, "CheckBoxZyjaceJakZastrzezone",
                            tr("Osoby żyjące traktuj jak osoby z ustawioną opcją Dane zastrzeżone"),
                            &U::ZyjaceJakZastrzezone));
    v->addWidget(profilBox);
    v->addStretch();
}

// ---- "Strona startowa" and "Kontakt" ----------------------------------------

void TFormSerwisWWW::budujStroneStartowaIKontakt()
{
    QWidget* s = nowaZakladka(tr("Strona startowa"));
    auto* v = new QVBoxLayout(s);
    v->addWidget(new QLabel(tr("Zawartość strony rodziny"), s));
    TrescStronyStartowej = new QPlainTextEdit(s);
    TrescStronyStartowej->setObjectName(QStringLiteral("MemoStartHtml"));
    // The memos have no creation helper, so they are paired with their settings by hand; without
    // this line the text would be neither shown nor saved.
    m_memos.append({TrescStronyStartowej, &UstawieniaSerwisuWWW::TrescStronyStartowej});
    v->addWidget(TrescStronyStartowej);
    v->addWidget(new QLabel(tr("Lokalizacja pliku graficznego [media/<#NAZWA_ZDJECIA]"), s));
    nowePole(ObrazStartowy, "AdvFileNameEditHomePageFile", &UstawieniaSerwisuWWW::ObrazStartowy);
    auto [start, startLayout] = poleZWyborem(ObrazStartowy, HomePageFileWybierz);
    startLayout->addWidget(nowyPrzycisk(Button4, "Button4", tr("Usuń")));
    v->addWidget(start);

    QWidget* k = nowaZakladka(tr("Kontakt"));
    auto* kv = new QVBoxLayout(k);
    kv->addWidget(new QLabel(tr("Informacje dotyczące autora strony WWW"), k));
    TrescKontaktu = new QPlainTextEdit(k);
    TrescKontaktu->setObjectName(QStringLiteral("MemoKontakt"));
    m_memos.append({TrescKontaktu, &UstawieniaSerwisuWWW::TrescKontaktu});
    kv->addWidget(TrescKontaktu);
}

// ---- "Inne" -------------------------------------------------------------------

void TFormSerwisWWW::budujInne()
{
    QWidget* s = nowaZakladka(tr("Inne"));
    auto* v = new QVBoxLayout(s);
    using U = UstawieniaSerwisuWWW;
    auto* naglowek = new QGroupBox(tr(" Informacje nagłówkowe serwisu WWW"), s);
    auto* nf = new QFormLayout(naglowek);
    nf->addRow(tr("Opis strony"), nowePole(OpisStrony, "LabeledEditOpisStrony", &U::OpisStrony));
    nf->addRow(tr("Wyrazy kluczowe"), nowePole(WyrazyKluczowe, "LabeledEditWyrazyKluczowe", &U::WyrazyKluczowe));
    nf->addRow(tr("Autor strony"), nowePole(AutorStrony, "LabeledEditAutorStrony", &U::AutorStrony));
    nf->addRow(tr("Tytuł serwisu"), nowePole(TytulStrony, "LabeledEditTytulSerwisu", &U::TytulStrony));
    v->addWidget(naglowek);
    auto* stopka = new QGroupBox(tr(" Stopka strony "), s);
    auto* sf = new QFormLayout(stopka);
    sf->addRow(tr("Stopka strony"), nowePole(StopkaStrony, "LabeledEditStopkaStrony", &U::StopkaStrony));
    sf->addRow(tr("Wyrównanie"), nowaLista(WyrownanieStopki, "AdvComboBoxWyrownanie",
                                           {tr("Do lewej"), tr("Do środka"), tr("Do prawej")}, &U::WyrownanieStopki));
    v->addWidget(stopka);
    auto* wideo = new QGroupBox(tr(" Odtwarzanie plików wideo "), s);
    auto* wf = new QFormLayout(wideo);
    wf->addRow(tr("Szablon"),
               nowePole(SzablonOdtwarzaniaWideo, "LabeledEditOdtwarzaniePlikuWideo", &U::SzablonOdtwarzaniaWideo));
    v->addWidget(wideo);
    auto* wymiary = new QGroupBox(tr("Wymiary serwisu [dane mogą być podane w pikselach lub procentach]"), s);
    auto* df = new QFormLayout(wymiary);
    df->addRow(new QLabel(tr("np. 900 lub 90%"), wymiary));
    df->addRow(tr("Szerokość serwisu"), nowePole(SzerokoscSerwisu, "LabeledEditSerwisSzerokosc", &U::SzerokoscSerwisu));
    df->addRow(
        tr("Szerokość danych osoby i związku"),
        nowePole(SzerokoscDanychOsobyIZwiazku, "LabeledEditSzerokoscDancyhZwiazku", &U::SzerokoscDanychOsobyIZwiazku));
    v->addWidget(wymiary);
    v->addStretch();
}

// ---- below the tabs ---------------------------------------------------------

void TFormSerwisWWW::budujPrzyciski()
{
    auto* dol = new QHBoxLayout;
    dol->addWidget(nowyPrzycisk(BitBtnZapisz, "BitBtnZapisz", tr("Zapisz")));
    BitBtnZapisz->setToolTip(tr("Zapisz ustawienia do pliku"));
    dol->addWidget(nowyPrzycisk(BitBtnWczytaj, "BitBtnWczytaj", tr("Wczytaj")));
    BitBtnWczytaj->setToolTip(tr("Wczytaj ustawienia z pliku"));
    dol->addWidget(nowyPrzycisk(BitBtn8, "BitBtn8", tr("Resetuj")));
    dol->addWidget(nowyPrzycisk(BitBtn6, "BitBtn6", tr("Zakres danych")));
    BitBtn6->setToolTip(tr("Ograniczenie informacji"));
    dol->addStretch();
    dol->addWidget(nowyPrzycisk(BitBtn5, "BitBtn5", tr("Generuj serwis")));
    dol->addWidget(nowyPrzycisk(BitBtn3, "BitBtn3", tr("Zamknij")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(dol);
    resize(760, 640);
}

// ---- handlers -----------------------------------------------------------------

void TFormSerwisWWW::polaczSygnaly()
{
    // clicked comes from the user, not from setChecked. Filling the form therefore does not run
    // these handlers, and UstawUstawienia has to call UstawElementyPodrzedne itself.
    for (QCheckBox* c : {Drzewa, DrzewaLiniowe, Statystyka, IndeksMultimediow, IndeksChronologiczny, Rocznice})
        connect(c, &QCheckBox::clicked, this, [this] { UstawElementyPodrzedne(); });
    connect(TylkoWybraneRodziny, &QCheckBox::clicked, this, [this] { CheckBoxDaneWybranychRodzinClick(); });
    connect(DrzewaWGrupach, &QCheckBox::clicked, this, [this] { CheckBoxDaneWybranychRodzinClick(); });
    connect(KopiujMultimedia, &QCheckBox::clicked, this, [this] { CheckBoxKopiujClick(); });
    connect(IndeksMiejsc, &QCheckBox::clicked, this, [this] { CheckBoxMiejscaClick(); });
    connect(TreeViewGrupyDrzew->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { TreeViewGrupyDrzewChange(); });
    // The current index already moves while the rows are still being removed, when the row counts
    // are the old ones. This second refresh sets the buttons by the final counts.
    connect(ModelGrup, &QStandardItemModel::rowsRemoved, this, [this] { TreeViewGrupyDrzewChange(); });
    // Only groups are edited, and an empty name keeps the old one.
    connect(ModelGrup, &QStandardItemModel::itemChanged, this, [](QStandardItem* item) {
        // The last valid name is kept in role UserRole + 2. Changing the text or the data emits
        // itemChanged again, so this handler runs once more from within itself; that ends quickly,
        // because setting a value equal to the present one emits nothing.
        const QString stara = item->data(Qt::UserRole + 2).toString();
        if (item->text().trimmed().isEmpty())
            item->setText(stara);
        else
            item->setData(item->text(), Qt::UserRole + 2);
    });
    connect(ButtonNowaGrupa, &QPushButton::clicked, this, [this] { ButtonNowaGrupaClick(); });
    connect(ButtonUsunItem, &QPushButton::clicked, this, [this] { ButtonUsunItemClick(); });
    connect(ButtonDodajDrzewo, &QPushButton::clicked, this, [this] { ButtonDodajDrzewoClick(); });
    connect(ButtonEdytuj, &QPushButton::clicked, this, [this] { Edycja(); });
    connect(SpeedButtonGora, &QPushButton::clicked, this, [this] { SpeedButtonGoraClick(); });
    connect(SpeedButtonDol, &QPushButton::clicked, this, [this] { SpeedButtonDolClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Usunplikgraficny(); });
    connect(KolorTla, &QPushButton::clicked, this, [this] { PanelKolorClick(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { Resetuj(); });
    connect(BitBtnZapisz, &QPushButton::clicked, this, [this] { BitBtnZapiszClick(); });
    connect(BitBtnWczytaj, &QPushButton::clicked, this, [this] { WczytajUstawienia(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { PokazFolder(); });
    // The button names do not match the handler names: BitBtn5, "Generuj serwis", runs
    // BitBtn2Click, while the button BitBtn2 opens the folder.
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { reject(); });
    // Both picture fields share one handler, which gets the field that changed. It also runs on
    // setText from code, and BlokadaZmianyPliku exists to hold it back then.
    for (QLineEdit* e : {PlikTla, ObrazStartowy})
        connect(e, &QLineEdit::textChanged, this, [this, e] { AdvFileNameEditHomePageFileChange(e); });
    // With no filter and no saving, the standard wybierzPlik asks for a folder instead of a file.
    // An empty answer leaves the field as it was. wybierzPlik is called here without a test, so
    // whoever constructs the form must supply it.
    connect(WWWKatWybierz, &QToolButton::clicked, this, [this] {
        const QString f = m_uslugi.wybierzPlik(this, tr("Wybierz katalog"), QString(), false);
        if (!f.isEmpty())
            FolderSerwisu->setText(QDir::toNativeSeparators(f));
    });
    for (const auto& [wybor, pole] :
         {std::pair<QToolButton*, QLineEdit*>{PlikGraficznyWybierz, PlikTla}, {HomePageFileWybierz, ObrazStartowy}}) {
        // A plain copy of the pointer, because before C++20 a lambda cannot capture a structured
        // binding.
        QLineEdit* cel = pole;
        connect(wybor, &QToolButton::clicked, this, [this, cel] {
            const QString f = m_uslugi.wybierzPlik(this, QString(), QString::fromLatin1(kFiltrObrazow), false);
            if (!f.isEmpty())
                cel->setText(f);
        });
    }
}

TFormSerwisWWW::~TFormSerwisWWW()
{
    // A form that was never opened still holds the initial values, and saving those would
    // overwrite the stored settings. The controls can still be read here, since child widgets are
    // destroyed later, in the base class's destructor.
    if (Przygotowany)
        ZapiszUstawieniaSerwisu(QString());
    if (gForm == this)
        gForm = nullptr;
}

TFormSerwisWWW* TFormSerwisWWW::instance()
{
    return gForm;
}

// ---- the settings and the controls ----------------------------------------------

UstawieniaSerwisuWWW TFormSerwisWWW::Ustawienia()
{
    // Starts from the settings last held, so values that no control can express survive the
    // reading.
    UstawieniaSerwisuWWW u = m_u;
    // A page option whose page is not built is shown as off whatever its stored value, so its box
    // must not be read. If such an option is stored as true, its box is unchecked, but the value
    // copied from m_u stays true and is saved again.
    for (const auto& [c, pole] : m_checks)
        if (UstawieniaSerwisuWWW::StronaZbudowana(pole) || !c->property("strona").toBool())
            u.*pole = c->isChecked();
    for (const auto& [e, pole] : m_edits)
        u.*pole = e->text();
    for (const auto& [c, pole] : m_combos)
        u.*pole = c->currentIndex();
    for (const auto& [m, pole] : m_memos)
        u.*pole = linie(m);
    u.KolorTla = m_kolor;
    u.OdnosnikiMenu.clear();
    for (int r = 0; r < ModelURL->rowCount(); ++r) {
        // A cell of the model may have no item at all; it is then read as an empty text.
        const QStandardItem* n = ModelURL->item(r, 0);
        const QStandardItem* a = ModelURL->item(r, 1);
        u.OdnosnikiMenu << UstawieniaSerwisuWWW::Odnosnik{n ? n->text() : QString(), a ? a->text() : QString()};
    }
    // Rebuilt from the list on screen, so a family that has no row there cannot stay checked.
    u.ZaznaczoneRodziny.clear();
    for (int r = 0; r < ModelRodzin->rowCount(); ++r)
        if (ModelRodzin->item(r)->checkState() == Qt::Checked)
            u.ZaznaczoneRodziny << ModelRodzin->item(r)->text();
    // Rebuilt from the tree, in its present order. Views that pokazGrupy skipped because the
    // database does not have them drop out of the settings here.
    u.GrupyDrzew.clear();
    for (int g = 0; g < ModelGrup->rowCount(); ++g) {
        QStandardItem* grupa = ModelGrup->item(g);
        UstawieniaSerwisuWWW::GrupaDrzew gr{grupa->text(), {}};
        for (int m = 0; m < grupa->rowCount(); ++m)
            gr.widoki << grupa->child(m)->data(kRolaWidoku).toInt();
        u.GrupyDrzew << gr;
    }
    // Reading also updates m_u, so later calls start from what the controls showed now.
    m_u = u;
    return u;
}

void TFormSerwisWWW::UstawUstawienia(const UstawieniaSerwisuWWW& u)
{
    // Has to come first, because odbudujRodziny and pokazGrupy below read m_u and not the
    // argument. The constructor passes m_u itself, which makes this a harmless self-assignment.
    m_u = u;
    // Setting the texts below emits textChanged, and the handler of the picture fields may copy
    // files. The previous state is remembered and restored at the end, so a caller that has
    // already set the block keeps it.
    const bool blokada = std::exchange(BlokadaZmianyPliku, true);
    // The page options that have no pages yet show off and take no change;
    // their stored values stay in the settings.
    static const QList<bool UstawieniaSerwisuWWW::*> strony = {&UstawieniaSerwisuWWW::Drzewa,
                                                               &UstawieniaSerwisuWWW::DrzewaLiniowe,
                                                               &UstawieniaSerwisuWWW::DrzewaZeZdjeciami,
                                                               &UstawieniaSerwisuWWW::DrzewaZNumeracja,
                                                               &UstawieniaSerwisuWWW::DrzewaGraficzne,
                                                               &UstawieniaSerwisuWWW::Statystyka,
                                                               &UstawieniaSerwisuWWW::ScalajNazwiska,
                                                               &UstawieniaSerwisuWWW::HistoriaRodziny,
                                                               &UstawieniaSerwisuWWW::IndeksAlfabetyczny,
                                                               &UstawieniaSerwisuWWW::IndeksChronologiczny,
                                                               &UstawieniaSerwisuWWW::IndeksZwiazkow,
                                                               &UstawieniaSerwisuWWW::IndeksMultimediow,
                                                               &UstawieniaSerwisuWWW::TylkoIndeksZdjec,
                                                               &UstawieniaSerwisuWWW::Rocznice,
                                                               &UstawieniaSerwisuWWW::Kontakt,
                                                               &UstawieniaSerwisuWWW::ZdjeciaGrupowe,
                                                               &UstawieniaSerwisuWWW::Zrodla,
                                                               &UstawieniaSerwisuWWW::KartyGrobow,
                                                               &UstawieniaSerwisuWWW::IndeksMiejsc,
                                                               &UstawieniaSerwisuWWW::Monografie,
                                                               &UstawieniaSerwisuWWW::RoczniceSmierci,
                                                               &UstawieniaSerwisuWWW::Urodziny,
                                                               &UstawieniaSerwisuWWW::RoczniceZwiazkow,
                                                               &UstawieniaSerwisuWWW::Imieniny};
    // The "strona" property marks the boxes that stand for pages. Only the shown state is forced
    // off for a page that is not built; u and m_u keep the stored value.
    for (const auto& [c, pole] : m_checks) {
        const bool strona = strony.contains(pole);
        c->setProperty("strona", strona);
        c->setChecked(strona && !UstawieniaSerwisuWWW::StronaZbudowana(pole) ? false : u.*pole);
    }
    for (const auto& [e, pole] : m_edits)
        e->setText(u.*pole);
    // A settings file may hold an index outside the list. In a list of three, 7 becomes 2 and -3
    // becomes 0, so an item is always selected.
    for (const auto& [c, pole] : m_combos)
        c->setCurrentIndex(std::clamp(u.*pole, 0, c->count() - 1));
    for (const auto& [m, pole] : m_memos)
        m->setPlainText((u.*pole).join(QLatin1Char('\n')));
    m_kolor = u.KolorTla;
    pokazKolor();
    ModelURL->setRowCount(0);
    for (const UstawieniaSerwisuWWW::Odnosnik& o : u.OdnosnikiMenu)
        ModelURL->appendRow({new QStandardItem(o.nazwa), new QStandardItem(o.adres)});
    odbudujRodziny();
    pokazGrupy();
    BlokadaZmianyPliku = blokada;
    // setChecked emits no clicked signal, so the dependent controls are brought up to date here.
    UstawElementyPodrzedne();
}

void TFormSerwisWWW::pokazKolor()
{
    const QString html = KolorHtml(m_kolor);
    KolorTla->setText(html);
    KolorTla->setStyleSheet(QStringLiteral("background-color:") + html + QLatin1Char(';'));
}

// Fills the list from the open database and takes the checks from m_u by family name, so m_u must
// be current before the call. With no database the list is empty.
void TFormSerwisWWW::odbudujRodziny()
{
    ModelRodzin->clear();
    const QStringList rodziny = baza() ? baza()->Rodziny.Items() : QStringList();
    for (const QString& r : rodziny) {
        auto* item = new QStandardItem(r);
        item->setCheckable(true);
        item->setCheckState(m_u.ZaznaczoneRodziny.contains(r) ? Qt::Checked : Qt::Unchecked);
        ModelRodzin->appendRow(item);
    }
}

// Rebuilds the tree from m_u.GrupyDrzew. A view id that the database does not know is skipped,
// while its group is shown even if it ends up empty.
void TFormSerwisWWW::pokazGrupy()
{
    ModelGrup->clear();
    for (const UstawieniaSerwisuWWW::GrupaDrzew& g : m_u.GrupyDrzew) {
        auto* grupa = new QStandardItem(g.nazwa);
        // Stores the name to fall back on when the user later clears the text. The item is not in
        // the model yet, so this emits no itemChanged.
        grupa->setData(g.nazwa, Qt::UserRole + 2);
        for (int id : g.widoki) {
            const TWidok* w = baza() ? baza()->FindWidok(id) : nullptr;
            if (!w)
                continue;
            auto* widok = new QStandardItem(w->Nazwa);
            widok->setData(id, kRolaWidoku);
            widok->setEditable(false);
            grupa->appendRow(widok);
        }
        ModelGrup->appendRow(grupa);
    }
    TreeViewGrupyDrzew->expandAll();
    // clear() resets the model, which drops the current row without a currentChanged signal, so
    // the buttons have to be refreshed by hand.
    TreeViewGrupyDrzewChange();
}

void TFormSerwisWWW::WczytajUstawieniaSerwisu(const QString& sciezka)
{
    // Loading starts from what the controls show now, not from blank settings.
    UstawieniaSerwisuWWW u = Ustawienia();
    // The function tells the reader whether a view id exists in the database; with no database
    // open it answers false for every id. The family list is then matched to the same database,
    // and only after that are the controls filled.
    u.Wczytaj(sciezka, [](int id) { return baza() && baza()->FindWidok(id); });
    u.OdbudujRodziny(baza() ? baza()->Rodziny.Items() : QStringList());
    UstawUstawienia(u);
}

void TFormSerwisWWW::ZapiszUstawieniaSerwisu(const QString& sciezka)
{
    Ustawienia().Zapisz(sciezka);
}

// Runs before each showing of the window. The block below runs once; the rest repeats, because
// another database may have been opened in the meantime.
void TFormSerwisWWW::Przygotuj()
{
    if (!Przygotowany) {
        // Set before loading, since WczytajUstawieniaSerwisu begins by reading the controls. Index
        // 1 is thus the profile the loading starts from.
        ProfilDanych->setCurrentIndex(1);
        WczytajUstawieniaSerwisu(QString());
        // Placed after the loading on purpose: at the first opening the anniversaries start with
        // the current month whatever the file says. Months count from 1 and the list from 0, so
        // March gives 3 - 1 = 2. The next line chooses 12 months in the same way.
        PierwszyMiesiacRocznic->setCurrentIndex(QDate::currentDate().month() - 1);
        LiczbaMiesiecyRocznic->setCurrentIndex(11);
        // From here on the destructor and the generation may write the settings. Setting it before
        // the load would let unread defaults replace the file.
        Przygotowany = true;
    }
    // The family list comes from the open database, its checks as last loaded.
    UstawieniaSerwisuWWW u = Ustawienia();
    u.OdbudujRodziny(baza() ? baza()->Rodziny.Items() : QStringList());
    // odbudujRodziny takes the checks from m_u, so the adjusted settings must be stored there
    // first.
    m_u = u;
    odbudujRodziny();
    TreeViewGrupyDrzewChange();
    if (ObrazStartowy->text().isEmpty()) {
        // Without the block the setText below would run the change handler, which copies a picture
        // in the mobile version; the copying is already done here.
        BlokadaZmianyPliku = true;
        const QString domyslny = ProgramFolder() + QStringLiteral("HTMLSzablony/zdjecie.gif");
        if (gWersjaMobilna) {
            // If the copy fails, the field stays empty and the next opening tries again. The "[#]
            // " prefix marks a picture by its bare file name, kept in the WWW folder under
            // gConfigFolder.
            if (CopyFileTo(domyslny, gConfigFolder + QStringLiteral("WWW/zdjecie.gif"), false))
                ObrazStartowy->setText(QStringLiteral("[#] zdjecie.gif"));
        } else {
            ObrazStartowy->setText(domyslny);
        }
        BlokadaZmianyPliku = false;
    }
    PageControl->setCurrentIndex(0);
    CheckBoxDaneWybranychRodzinClick();
    CheckBoxMiejscaClick();
}

void TFormSerwisWWW::SerwisWWW1Click()
{
    Przygotuj();
    setCaller(parentWidget());
    exec();
}

// Works in two passes: first each page option is enabled or disabled by whether its page is built,
// then options that depend on another box are narrowed further. The later lines combine with
// isEnabled(), so they can only take away what the first pass gave; running them without it would
// leave options disabled for good.
void TFormSerwisWWW::UstawElementyPodrzedne()
{
    // For a page option this reads the enabled state set by the loop below, so it may be called
    // only after that loop.
    const auto zbudowana = [](QCheckBox* c) { return !c->property("strona").toBool() || c->isEnabled(); };
    // The page options without pages stay off and disabled.
    for (const auto& [c, pole] : m_checks)
        if (c->property("strona").toBool())
            c->setEnabled(UstawieniaSerwisuWWW::StronaZbudowana(pole));
    // Must come before `liniowa` is computed. With Drzewa unchecked, DrzewaLiniowe is disabled
    // here, `liniowa` becomes false even though the box itself may be checked, and the options for
    // photos and numbering are disabled too.
    DrzewaLiniowe->setEnabled(DrzewaLiniowe->isEnabled() && Drzewa->isChecked());
    DrzewaGraficzne->setEnabled(DrzewaGraficzne->isEnabled() && Drzewa->isChecked());
    ScalajNazwiska->setEnabled(ScalajNazwiska->isEnabled() && Statystyka->isChecked());
    SkokPrzedzialuLat->setEnabled(zbudowana(IndeksChronologiczny) && IndeksChronologiczny->isChecked());
    TylkoIndeksZdjec->setEnabled(TylkoIndeksZdjec->isEnabled() && IndeksMultimediow->isChecked());
    const bool rocznice = Rocznice->isChecked();
    // These two lists are not page options and have no mark, so the state of Rocznice alone
    // decides.
    for (QWidget* w : {static_cast<QWidget*>(PierwszyMiesiacRocznic), static_cast<QWidget*>(LiczbaMiesiecyRocznic)})
        w->setEnabled(rocznice);
    for (QCheckBox* c : {Urodziny, RoczniceSmierci, Imieniny, RoczniceZwiazkow})
        c->setEnabled(c->isEnabled() && rocznice);
    const bool liniowa = DrzewaLiniowe->isEnabled() && DrzewaLiniowe->isChecked();
    DrzewaZeZdjeciami->setEnabled(DrzewaZeZdjeciami->isEnabled() && liniowa);
    DrzewaZNumeracja->setEnabled(DrzewaZNumeracja->isEnabled() && liniowa);
    CheckBoxDaneWybranychRodzinClick();
    CheckBoxKopiujClick();
    CheckBoxMiejscaClick();
}

// Serves both switches of the tab. The lists stay visible but disabled, while the rows of buttons
// below them are hidden.
void TFormSerwisWWW::CheckBoxDaneWybranychRodzinClick()
{
    const bool rodziny = TylkoWybraneRodziny->isChecked();
    ListViewWidoki->setEnabled(rodziny);
    Label1->setEnabled(rodziny);
    PanelFunkcjeRodziny->setVisible(rodziny);
    const bool grupy = DrzewaWGrupach->isChecked();
    TreeViewGrupyDrzew->setEnabled(grupy);
    PanelFunkcjeDrzewa->setVisible(grupy);
}

void TFormSerwisWWW::CheckBoxKopiujClick()
{
    NazwyPlikowZId->setEnabled(KopiujMultimedia->isChecked());
}

void TFormSerwisWWW::CheckBoxMiejscaClick()
{
    // Reads the enabled state of IndeksMiejsc, so during a full refresh it has to run after the
    // page options were reset.
    LabeledEditGoogleMapsApiKey->setEnabled(IndeksMiejsc->isEnabled() && IndeksMiejsc->isChecked());
}

// ---- tree groups ------------------------------------------------------------------

void TFormSerwisWWW::TreeViewGrupyDrzewChange()
{
    // A valid index without a parent is a group; one with a parent is a view inside a group.
    const QModelIndex i = TreeViewGrupyDrzew->currentIndex();
    const bool grupa = i.isValid() && !i.parent().isValid();
    ButtonUsunItem->setEnabled(i.isValid());
    ButtonDodajDrzewo->setEnabled(grupa);
    ButtonEdytuj->setEnabled(grupa);
    // Rows count within the same parent, so a view moves only inside its own group. For the last
    // of three views row is 2, and 2 + 1 < 3 is false, so "down" is disabled.
    SpeedButtonGora->setEnabled(i.isValid() && i.row() > 0);
    SpeedButtonDol->setEnabled(i.isValid() && i.row() + 1 < ModelGrup->rowCount(i.parent()));
}

void TFormSerwisWWW::ButtonNowaGrupaClick()
{
    auto* grupa = new QStandardItem(tr("Nowa grupa"));
    // Gives the group a name to fall back on if the user empties the text in the editor opened
    // below.
    grupa->setData(grupa->text(), Qt::UserRole + 2);
    ModelGrup->appendRow(grupa);
    TreeViewGrupyDrzew->setFocus();
    // The item has a valid index only once it is in the model, so this has to follow appendRow.
    TreeViewGrupyDrzew->setCurrentIndex(grupa->index());
    TreeViewGrupyDrzew->edit(grupa->index());
}

void TFormSerwisWWW::Edycja()
{
    const QModelIndex i = TreeViewGrupyDrzew->currentIndex();
    // Views show the name stored in the database and cannot be renamed here; only a top-level row
    // is opened for editing.
    if (i.isValid() && !i.parent().isValid())
        TreeViewGrupyDrzew->edit(i);
}

void TFormSerwisWWW::ButtonUsunItemClick()
{
    const QModelIndex i = TreeViewGrupyDrzew->currentIndex();
    // Removing a group takes its views with it. Only the grouping changes, not the views in the
    // database, and the rowsRemoved signal refreshes the buttons.
    if (i.isValid())
        ModelGrup->removeRow(i.row(), i.parent());
}

void TFormSerwisWWW::ButtonDodajDrzewoClick()
{
    const QModelIndex i = TreeViewGrupyDrzew->currentIndex();
    // Views can be added to a group only, never to another view, and the choice needs an open
    // database.
    if (!i.isValid() || i.parent().isValid() || !baza())
        return;
    QStringList wpisy;
    QList<int> ids;
    // `wpisy` and `ids` grow together, so the same position in both means the same view. Skipped
    // views must be left out of both.
    for (int k = 0; k < baza()->GetWidokCount(false); ++k) {
        const TWidok* w = baza()->GetWidokItem(k, false);
        if (!w || w->ID == -100)
            continue;
        // The choice comes back as text, so the id in brackets is needed to tell views of the same
        // name apart: "Drzewo [3]" and "Drzewo [7]" stay two entries.
        wpisy << w->Nazwa + QStringLiteral(" [") + QString::number(w->ID) + QLatin1Char(']');
        ids << w->ID;
    }
    QStringList zaznaczone;
    if (!orma::pickFromList(tr("Dodaj drzewo"), wpisy, zaznaczone))
        return;
    QStandardItem* grupa = ModelGrup->itemFromIndex(i);
    // Goes through the full list rather than the chosen texts, because only the position k leads
    // to the view's id. The views are therefore added in the order of the list.
    for (qsizetype k = 0; k < wpisy.size(); ++k) {
        if (!zaznaczone.contains(wpisy[k]))
            continue;
        const TWidok* w = baza()->FindWidok(ids[k]);
        auto* widok = new QStandardItem(w ? w->Nazwa : wpisy[k]);
        // The id is what Ustawienia stores for the view; the visible name is taken from the
        // database again whenever the tree is rebuilt.
        widok->setData(ids[k], kRolaWidoku);
        widok->setEditable(false);
        grupa->appendRow(widok);
        TreeViewGrupyDrzew->scrollTo(widok->index());
    }
    TreeViewGrupyDrzew->expand(i);
}

void TFormSerwisWWW::SpeedButtonGoraClick()
{
    const QModelIndex i = TreeViewGrupyDrzew->currentIndex();
    if (!i.isValid() || i.row() == 0)
        return;
    // Groups have no parent index; the model's invisible root item plays the parent, so the same
    // code moves both groups and views.
    QStandardItem* rodzic =
        i.parent().isValid() ? ModelGrup->itemFromIndex(i.parent()) : ModelGrup->invisibleRootItem();
    const int r = i.row();
    // takeRow hands the items over without deleting them, so a moved group keeps its views;
    // insertRow gives them back to the model. With r = 2 the row is put back at 1.
    const QList<QStandardItem*> wiersz = rodzic->takeRow(r);
    rodzic->insertRow(r - 1, wiersz);
    // A group that was taken out comes back collapsed, so the tree is expanded again. The current
    // row is set again as well, because taking the row out moved it elsewhere.
    TreeViewGrupyDrzew->expandAll();
    TreeViewGrupyDrzew->setCurrentIndex(wiersz.first()->index());
    TreeViewGrupyDrzewChange();
}

void TFormSerwisWWW::SpeedButtonDolClick()
{
    const QModelIndex i = TreeViewGrupyDrzew->currentIndex();
    if (!i.isValid() || i.row() + 1 >= ModelGrup->rowCount(i.parent()))
        return;
    QStandardItem* rodzic =
        i.parent().isValid() ? ModelGrup->itemFromIndex(i.parent()) : ModelGrup->invisibleRootItem();
    const int r = i.row();
    // Moving down is done by lifting the next row above the chosen one, which itself is never
    // taken out. With r = 1, row 2 is taken and inserted at 1, and the chosen item ends up at 2,
    // the row selected below.
    const QList<QStandardItem*> nastepny = rodzic->takeRow(r + 1);
    rodzic->insertRow(r, nastepny);
    TreeViewGrupyDrzew->expandAll();
    TreeViewGrupyDrzew->setCurrentIndex(rodzic->child(r + 1)->index());
    TreeViewGrupyDrzewChange();
}

// ---- families, menu links, pictures ---------------------------------------------

void TFormSerwisWWW::SpeedButton1Click()
{
    for (int r = 0; r < ModelRodzin->rowCount(); ++r)
        ModelRodzin->item(r)->setCheckState(Qt::Checked);
}

void TFormSerwisWWW::SpeedButton2Click()
{
    for (int r = 0; r < ModelRodzin->rowCount(); ++r)
        ModelRodzin->item(r)->setCheckState(Qt::Unchecked);
}

void TFormSerwisWWW::Button1Click()
{
    // Adds a row with sample texts, meant to be overwritten in the table. It enters the settings
    // the next time Ustawienia reads the controls.
    ModelURL->appendRow({new QStandardItem(QStringLiteral("Nazwa")), new QStandardItem(QStringLiteral("http://"))});
}

void TFormSerwisWWW::Button2Click()
{
    const QModelIndex i = OdnosnikiMenu->currentIndex();
    if (ModelURL->rowCount() > 0 && i.isValid())
        ModelURL->removeRow(i.row());
}

void TFormSerwisWWW::Button3Click()
{
    TFormRaportSzczegoly* f = TFormRaportSzczegoly::instance();
    // Owns the window only when no shared one exists. It is declared outside the `if` so that the
    // window lives until exec() has returned.
    std::unique_ptr<TFormRaportSzczegoly> wlasny;
    if (!f) {
        wlasny = std::make_unique<TFormRaportSzczegoly>(this);
        f = wlasny.get();
    }
    // Web profiles are numbered from 10 in the order of the list, so "WWW - Publiczny", index 1,
    // opens profile 11.
    f->UstawProfil(10 + ProfilDanych->currentIndex(), -1);
    f->exec();
}

void TFormSerwisWWW::Button4Click()
{
    ObrazStartowy->clear();
}

void TFormSerwisWWW::Usunplikgraficny()
{
    PlikTla->clear();
}

// In the mobile version a chosen picture is copied to the WWW folder under gConfigFolder and the
// field keeps only its marked name: "/zdjecia/dom.jpg" becomes "[#] dom.jpg". In other versions
// the path stays as entered.
void TFormSerwisWWW::AdvFileNameEditHomePageFileChange(QLineEdit* edit)
{
    if (BlokadaZmianyPliku || !gWersjaMobilna)
        return;
    // The setText and clear calls below emit textChanged again; without this flag the handler
    // would call itself.
    BlokadaZmianyPliku = true;
    const QString sciezka = edit->text();
    // An empty field and a name already marked with "[#] " need no copying.
    if (!sciezka.isEmpty() && !sciezka.startsWith(QLatin1String("[#] "))) {
        const QString nazwa = QFileInfo(sciezka).fileName();
        const QString cel = gConfigFolder + QStringLiteral("WWW/") + nazwa;
        // A file picked from the target folder itself is not copied onto itself; it only gets the
        // mark.
        if (cel == sciezka || CopyFileTo(sciezka, cel, false)) {
            edit->setText(QStringLiteral("[#] ") + nazwa);
        } else {
            orma::showMessage(tr("Nie można skopiować pliku do folderu: \n") +
                              QDir::toNativeSeparators(gConfigFolder + QStringLiteral("WWW/")));
            edit->clear();
        }
    }
    BlokadaZmianyPliku = false;
}

void TFormSerwisWWW::PanelKolorClick()
{
    // The picker changes a local copy, so a cancelled choice leaves m_kolor untouched. The service
    // is optional; without it the button does nothing.
    int kolor = m_kolor;
    if (m_uslugi.wybierzKolor && m_uslugi.wybierzKolor(kolor, this)) {
        m_kolor = kolor;
        pokazKolor();
    }
}

void TFormSerwisWWW::Resetuj()
{
    // Any answer other than Yes, including closing the question, leaves both the file and the form
    // unchanged.
    if (orma::askYesNoCancel(GetTekst(48), GetTekst(49)) != orma::Button::Yes)
        return;
    // Has to happen before Wczytaj below, which would otherwise read the old values back from this
    // file.
    QFile::remove(UstawieniaSerwisuWWW::DomyslnyPlik());
    // Every key takes its default; the contact text and the two anniversary
    // choices keep theirs.
    UstawieniaSerwisuWWW u = Ustawienia();
    const QStringList kontakt = u.TrescKontaktu;
    const int od = u.PierwszyMiesiacRocznic;
    const int liczba = u.LiczbaMiesiecyRocznic;
    u.Wczytaj(QString(), [](int id) { return baza() && baza()->FindWidok(id); });
    u.OdbudujRodziny(baza() ? baza()->Rodziny.Items() : QStringList());
    u.TrescKontaktu = kontakt;
    u.PierwszyMiesiacRocznic = od;
    u.LiczbaMiesiecyRocznic = liczba;
    // Set after Wczytaj, so that whatever it put into these three fields is replaced.
    u.TrescStronyStartowej = UstawieniaSerwisuWWW::MemoWzor();
    u.PlikTla.clear();
    u.ObrazStartowy.clear();
    UstawUstawienia(u);
    // Comes after UstawUstawienia, when the block is lifted, so the change handler runs: in the
    // mobile version it copies the picture and puts the marked name in the field.
    ObrazStartowy->setText(ProgramFolder() + QStringLiteral("HTMLSzablony/zdjecie.gif"));
}

void TFormSerwisWWW::BitBtnZapiszClick()
{
    QString plik = m_uslugi.wybierzPlik(this, tr("Zapisz ustawienia do pliku"), tr("Ustawienia serwisu (*.ust)"), true);
    if (plik.isEmpty())
        return;
    // Adds the extension only when the name has none: "moje" becomes "moje.ust", while "moje.txt"
    // stays as it is.
    if (QFileInfo(plik).suffix().isEmpty())
        plik += QStringLiteral(".ust");
    PlikUstawien = plik;
    ZapiszUstawieniaSerwisu(plik);
}

void TFormSerwisWWW::WczytajUstawienia()
{
    const QString plik =
        m_uslugi.wybierzPlik(this, tr("Wczytaj ustawienia z pliku"), tr("Ustawienia serwisu (*.ust)"), false);
    if (plik.isEmpty())
        return;
    PlikUstawien = plik;
    WczytajUstawieniaSerwisu(plik);
}

void TFormSerwisWWW::PokazFolder()
{
    // Only a folder is handed to the system: a program or script named in
    // the field (a settings file may carry any text) is never started.
    const QString folder = NormalizePath(FolderSerwisu->text().trimmed());
    if (m_uslugi.otworzPlik && !folder.isEmpty() && QFileInfo(folder).isDir())
        m_uslugi.otworzPlik(folder);
}

// ---- the generation -----------------------------------------------------------------

ReportJobs::LongJob TFormSerwisWWW::Zadanie()
{
    // Describes the generation for the progress window. Without a current run it returns a job
    // that has no function to run.
    ReportJobs::LongJob job;
    job.maximum = 1400;
    // The functions below capture this pointer by value and do not look at m_run again. The job
    // must therefore not be used after the run object in BitBtn2Click is gone.
    SerwisWWW* run = m_run;
    if (!run)
        return job;
    job.run = [run](const std::function<void(int)>& ustawPostep, const std::function<bool()>& przerwij) -> QString {
        run->GenerujStrony(ustawPostep, przerwij);
        return run->Podsumowanie();
    };
    // A stop request just sets a flag on the run; BitBtn2Click reads the same flag afterwards to
    // end without a message.
    job.requestStop = [run] { run->Przerwano = true; };
    return job;
}

// Takes a snapshot of the settings, lets the run check itself, saves the settings, generates the
// pages behind a progress window and finally reports the outcome. Nothing is saved or written if
// the check refuses or the user answers no.
void TFormSerwisWWW::BitBtn2Click()
{
    if (!baza())
        return;
    const UstawieniaSerwisuWWW u = Ustawienia();
    SerwisWWW run(*baza(), ReportCanvas::instance(), u, SrodowiskoSerwisu::Programu());
    const PrzygotowanieSerwisu p = run.Sprawdz();
    // A refusal shows its text and ends. A question goes on only after yes, and any other state
    // goes on without asking.
    if (p.stan == PrzygotowanieSerwisu::Odmowa) {
        orma::showMessage(p.tekst);
        return;
    }
    if (p.stan == PrzygotowanieSerwisu::Pytanie && !orma::askTakNie(p.tekst))
        return;
    // The settings of a run are kept as it starts, not only when the program
    // ends normally: a program that ends otherwise keeps them all the same.
    // Only once the file was read (the first opening), so it is never
    // replaced by the defaults.
    if (Przygotowany)
        ZapiszUstawieniaSerwisu(QString());

    TFormGenerujRaportPostep* postep = TFormGenerujRaportPostep::instance();
    std::unique_ptr<TFormGenerujRaportPostep> wlasny;
    if (!postep) {
        wlasny = std::make_unique<TFormGenerujRaportPostep>(this);
        postep = wlasny.get();
    }
    // The run lives on this method's stack and the job only points to it, so Uruchom must not
    // return before the work is finished. m_run has to be set before Zadanie() is called and is
    // cleared right after.
    m_run = &run;
    postep->TytulOkna = windowTitle();
    postep->setCaller(this);
    postep->Uruchom(Zadanie());
    m_run = nullptr;

    // The order decides what the user sees: an interrupted run ends silently, an error is shown
    // instead of the summary, and the start page is opened only after a run with neither.
    if (run.Przerwano)
        return;
    if (!run.Blad.isEmpty()) {
        orma::showError(run.Blad);
        return;
    }
    if (!run.Podsumowanie().isEmpty())
        orma::showMessage(run.Podsumowanie());
    if (u.PokazPoGenerowaniu && m_uslugi.otworzPlik)
        m_uslugi.otworzPlik(run.PlikStartowy());
}

// ---- the main window's command ---------------------------------------------------------

WebsiteFormServices UslugiSerwisuWWW()
{
    WebsiteFormServices u;
    u.otworzPlik = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    u.wybierzKolor = [](int& kolor, QWidget* parent) {
        // The colour is one integer with red in the lowest byte, then green, then blue. 0xFF8000
        // is thus red 0, green 128, blue 255, the reverse of the order used in HTML.
        const QColor c =
            QColorDialog::getColor(QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF), parent);
        // Cancelling the dialog gives an invalid colour; `kolor` is then left alone and the caller
        // is told so.
        if (!c.isValid())
            return false;
        // Packs the parts in the same byte order as they were unpacked: red 255, green 128, blue 0
        // gives 255 + 128 * 256 = 33023.
        kolor = c.red() | (c.green() << 8) | (c.blue() << 16);
        return true;
    };
    u.wybierzPlik = [](QWidget* parent, const QString& title, const QString& filter, bool save) {
        // An open request without a filter means a folder is wanted, as the "Katalog" button uses
        // it. A cancelled dialog returns an empty text in each of the three cases, which callers
        // take as no choice.
        if (filter.isEmpty() && !save)
            return QFileDialog::getExistingDirectory(parent, title);
        return save ? QFileDialog::getSaveFileName(parent, title, QString(), filter)
                    : QFileDialog::getOpenFileName(parent, title, QString(), filter);
    };
    return u;
}

TFormSerwisWWW* InstallWebsiteWindow(MainWindowCommands& polecenia)
{
    // Uses the real system dialogs; the other overload lets the caller supply its own services.
    return InstallWebsiteWindow(polecenia, UslugiSerwisuWWW());
}

TFormSerwisWWW* InstallWebsiteWindow(MainWindowCommands& polecenia, WebsiteFormServices uslugi)
{
    // The main window is the parent and so owns the form; the returned pointer must not be deleted
    // while that window lives. The services are moved in and belong to the form from here on.
    auto* form = new TFormSerwisWWW(&polecenia.Okno(), std::move(uslugi));
    // The command captures the bare pointer, so it must not be called after the form is destroyed.
    // The settings are not read yet; that waits for the first click.
    polecenia.NaPozycjiMenu(QStringLiteral("Serwis WWW ..."), [form] { form->SerwisWWW1Click(); });
    return form;
}
