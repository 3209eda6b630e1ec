#include "reports/KronikaRodzinna.h"

#include "chart/WidokOperacje.h"
#include "datafile/FiltrDanych.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/PruneByFiltrDanych.h"
#include "datafile/TDM.h"
#include "foundation/Clock.h"
#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "platform/AtomicBatchWriter.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/PdfLib.h"
#include "platform/RichTextFile.h"
#include "reports/HtmlWriter.h"
#include "reports/PreviewLogic.h"
#include "reports/ReportCanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <variant>

namespace {

QString slash(const QString& folder)
{
    QString f = QDir::fromNativeSeparators(folder.trimmed());
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f.isEmpty() ? f : f + QLatin1Char('/');
}

// The same path in any letter case (the folder box is typed by hand).
bool samePath(const QString& a, const QString& b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

// The fields the copy's lists are sorted by.
constexpr int PoleId = 101;
constexpr int PoleNazwisko = 2;
constexpr int PoleImie = 4;
constexpr int PoleDataUr = 7;
constexpr int PoleMaz = 1;
constexpr int PoleZona = 2;

// Writes a file of the run's work folder. The folder is thrown away with the
// run whatever its end, so its files are scratch: written in place with no
// temporary file and no wait for the disk (a sync for every person's part
// cost more than composing it), only the finished book being made durable.
// A failed write is still a failure: the file is removed and the reason,
// naming the file, goes to *error.
bool zapiszRoboczy(const QString& plik, const std::function<bool(QIODevice&, QString* error)>& pisz, QString* error)
{
    QFile f(plik);
    QString powod;
    // A file written again (each person's description goes to the same
    // name) is removed first rather than truncated: ext4 writes out the data
    // of a file truncated to nothing before going on, its guard for files
    // replaced that way, and that wait cost a third of a long run.
    f.remove();
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (ok) {
        ok = pisz(f, &powod);
        ok = f.flush() && ok;
        f.close(); // a network file system may report a failed write only here
        ok = ok && f.error() == QFileDevice::NoError;
    }
    if (!ok) {
        if (powod.isEmpty())
            powod =
                f.error() != QFileDevice::NoError ? f.errorString() : QStringLiteral("the file could not be written");
        f.remove();
        if (error)
            *error = QDir::toNativeSeparators(plik) + QStringLiteral(": ") + powod;
    }
    return ok;
}

} // namespace

// One run: the database it reads (the pruned copy), the canvas it composes
// on (its own copy, given that database, the chronicle's profile and the
// reference prefixes), and its files: the staging folder inside "tempfiles"
// that holds the chapter files, the batch that puts the finished book in
// place, and the book's pages as they were appended.
struct Kronika::Bieg
{
    Bieg(const QString& roboczy, KVBaza& bazaBiegu, const ReportCanvas& kanwaWzor)
        : baza(bazaBiegu),
          kanwa(kanwaWzor),
          katalog(roboczy + QStringLiteral("kronika-XXXXXX"))
    {
        kanwa.UstawBaze(&baza);
    }
    KVBaza& baza;
    ReportCanvas kanwa;
    QTemporaryDir katalog; // removed with the run, whatever its end
    AtomicBatchWriter pliki;
    struct Plik
    {
        QString sciezka;
        QStringList etykiety; // one per page; "" a page without a label
        bool zalacznik = false;
    };
    std::vector<Plik> ksiazka;
    int numerPliku = 0;
    bool cos = false;   // a chapter ran
    bool bledy = false; // a step failed: the run ends
    QString folder() const { return slash(katalog.path()); }
};

// The parts of one chapter file as the chapter writer renders them.
class Kronika::Rozdzial
{
public:
    Rozdzial(Kronika& k, PreviewLogic::ChapterPdf& pdf, const QString& plik)
        : m_k(k),
          m_pdf(pdf),
          m_plik(plik)
    {
    }
    // ZapiszRozdzialPdf: the part from the rich-text file, numbered k, with
    // the footer (its labels) and the header of the title.
    void czesc(const QString& akcja, const QString& rvf, int k, bool zeStopka, const QString& etykieta,
               const QString& tytul)
    {
        m_k.PokazAkcje(akcja);
        PreviewLogic::ChapterOptions o;
        o.chapter = k;
        o.withFooter = zeStopka;
        o.footerPrefix = m_k.stopka(etykieta);
        o.labelCentred = m_k.U.StopkaSrodek;
        o.headerText = m_k.naglowek(tytul);
        o.headerCentred = m_k.U.NaglowekSrodek;
        o.leftMarginMm = m_k.U.MarginesLewy;
        o.rightMarginMm = m_k.U.MarginesPrawy;
        // The report footer of a print preview never reaches the book.
        o.footerText.clear();
        if (k == 0 && m_tytulowa) {
            o.headerText.clear();
            if (m_k.U.PokazDateNaStronieTytulowej) {
                const QDate d = Clock::Today();
                o.footerPrefix = QString::number(d.day()) + QLatin1Char(' ') + MonthName(d.month()) + QLatin1Char(' ') +
                                 QString::number(d.year()) + QStringLiteral(" r.");
                o.withFooter = true;
                o.labelCentred = true;
            } else {
                o.footerPrefix.clear();
                o.withFooter = false;
            }
        }
        QString error;
        const int strony = m_pdf.AddPart(rvf, o, &error);
        if (strony < 0) {
            orma::showError(Kronika::tr("Błąd podczas generowania pliku PDF: ") + QDir::toNativeSeparators(m_plik) +
                            (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
            return;
        }
        const QString bezDaty = k == 0 ? QString() : etykieta;
        for (int j = 1; j <= strony; ++j)
            etykiety.append(PreviewLogic::ChapterLabel(bezDaty, k, strony, j));
    }
    bool m_tytulowa = false;
    QStringList etykiety;

private:
    Kronika& m_k;
    PreviewLogic::ChapterPdf& m_pdf;
    QString m_plik;
};

Kronika::Kronika(Uslugi uslugi)
    : m_uslugi(std::move(uslugi))
{
}
Kronika::~Kronika() = default;

// ---- labels ---------------------------------------------------------------------------

QString Kronika::LiczbaRzymska(int liczba, bool kropka, bool rzymska)
{
    QString s;
    if (rzymska && liczba > 0) {
        static const struct
        {
            int wartosc;
            const char* cyfry;
        } tabela[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
        int n = liczba;
        for (const auto& t : tabela) {
            while (n >= t.wartosc) {
                s += QLatin1String(t.cyfry);
                n -= t.wartosc;
            }
        }
    } else {
        s = QString::number(liczba);
    }
    if (kropka)
        s += QLatin1Char('.');
    return s;
}

QString Kronika::naglowek(const QString& tytul) const
{
    if (U.DodajTytulRozdzialu && !tytul.isEmpty())
        return JoinTextTrim(U.Naglowek.trimmed(), QStringLiteral(" | "), tytul).trimmed();
    return U.Naglowek.trimmed();
}

QString Kronika::stopka(const QString& etykieta) const
{
    if (U.DataWStopce)
        return Clock::Today().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" r. | Strona ") + etykieta;
    return etykieta;
}

// ---- the folder -----------------------------------------------------------------------

const QStringList& Kronika::PlikiOpisow()
{
    static const QStringList pliki{QStringLiteral("strona_tytulowa.rvf"), QStringLiteral("od_autora.rvf"),
                                   QStringLiteral("wstep.rvf"),           QStringLiteral("osoby_wstep.rvf"),
                                   QStringLiteral("zwiazki_wstep.rvf"),   QStringLiteral("zakonczenie.rvf")};
    return pliki;
}

namespace {
QString folderProgramu()
{
    return IncludeTrailingSlash(Kronika::FolderProgramu.isEmpty() ? ProgramFolder() : Kronika::FolderProgramu);
}
} // namespace

QString Kronika::FolderSzablonow()
{
    return folderProgramu() + QStringLiteral("kronika_rodzinna/");
}

QString Kronika::PlikTla()
{
    return folderProgramu() + QStringLiteral("backgrounds/tlo_ksiega.jpg");
}

QString Kronika::DomyslnyFolder()
{
    const QString zapisany = UstawieniaGlobalne::KronikaPath;
    if (!gWersjaMobilna && !zapisany.trimmed().isEmpty() && QFileInfo(zapisany).isDir())
        return QDir::fromNativeSeparators(zapisany);
    return IncludeTrailingSlash(DocumentsFolder()) + QStringLiteral("Kronika Rodzinna");
}

bool Kronika::UstawKatalogKroniki(const QString& folder)
{
    const QString nowy = slash(folder);
    if (nowy.isEmpty())
        return false;
    if (!m_folderKroniki.isEmpty())
        UstawieniaKroniki(false);
    m_folderKroniki = nowy;
    m_folderZrodlowy = nowy + QStringLiteral("pliki źródłowe/");
    m_folderRoboczy = m_folderZrodlowy + QStringLiteral("tempfiles/");
    QDir().mkpath(FolderPdf());
    QDir().mkpath(FolderOpisow());
    QDir().mkpath(m_folderRoboczy);
    PrzygotujOpisy();
    UstawieniaKroniki(true);
    UsunPlikiRobocze();
    return true;
}

void Kronika::PrzygotujOpisy()
{
    for (const QString& plik : PlikiOpisow()) {
        const QString cel = FolderOpisow() + plik;
        if (QFileInfo::exists(cel))
            continue;
        const QString stary = m_folderKroniki + plik;
        if (QFileInfo(stary).isFile() && QFile::rename(stary, cel))
            continue;
        QFile::copy(FolderSzablonow() + plik, cel);
    }
}

QString Kronika::OpisKroniki(const QString& plik)
{
    const QString cel = FolderOpisow() + plik;
    if (!QFileInfo::exists(cel))
        QFile::copy(FolderSzablonow() + plik, cel);
    return cel;
}

void Kronika::UsunPlikiRobocze()
{
    // Only inside the work folder, and a link is removed as a link: what it
    // points to stays.
    if (m_folderRoboczy.isEmpty())
        return;
    QDirIterator it(m_folderRoboczy, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList foldery;
    while (it.hasNext()) {
        const QString sciezka = it.next();
        const QFileInfo fi = it.fileInfo();
        if (fi.isSymLink()) {
            const QString nazwa = fi.fileName().toLower();
            if (nazwa.endsWith(QLatin1String(".pdf")) || nazwa.endsWith(QLatin1String(".rvf")))
                QFile::remove(sciezka);
            continue;
        }
        if (fi.isDir()) {
            if (fi.fileName().startsWith(QLatin1String("kronika-")))
                foldery.append(sciezka);
            continue;
        }
        const QString nazwa = fi.fileName().toLower();
        if ((nazwa.endsWith(QLatin1String(".pdf")) || nazwa.endsWith(QLatin1String(".rvf")) ||
             nazwa.endsWith(QLatin1String(".part"))) &&
            !QFile::remove(sciezka))
            return;
    }
    // The staging folders of runs that ended without cleaning up (a crash).
    for (auto f = foldery.crbegin(); f != foldery.crend(); ++f)
        QDir().rmdir(*f);
}

namespace {

using Opcje = Kronika::Ustawienia;

// config.ini's keys and the settings they hold. The reader and the writer
// both walk this table; the writer in its order, which is the file's.
struct KluczUstawien
{
    const char* sekcja;
    const char* klucz; // UTF-8
    std::variant<bool Opcje::*, int Opcje::*, QString Opcje::*> pole;
};
const KluczUstawien kluczeUstawien[] = {
    {"Kronika", "Tytuł", &Opcje::Naglowek},
    {"Zakres", "CheckBoxST", &Opcje::StronaTytulowa},
    {"Zakres", "CheckBoxOD", &Opcje::OdAutora},
    {"Zakres", "CheckBoxWS", &Opcje::Wstep},
    {"Zakres", "CheckBoxOS", &Opcje::WstepDoOsob},
    {"Zakres", "CheckBoxIO", &Opcje::WykazOsob},
    {"Zakres", "CheckBoxZW", &Opcje::WstepDoZwiazkow},
    {"Zakres", "CheckBoxIZ", &Opcje::WykazZwiazkow},
    {"Zakres", "CheckBoxDR", &Opcje::Zalaczniki},
    {"Zakres", "CheckBoxGenIO", &Opcje::IndeksOsob},
    {"Zakres", "CheckBoxZrodla", &Opcje::Zrodla},
    {"Zakres", "CheckBoxKartyGrobow", &Opcje::KartyGrobow},
    {"Zakres", "CheckBoxHistoriaRodziny", &Opcje::HistoriaRodziny},
    {"Zakres", "CheckBoxMonografie", &Opcje::Monografie},
    {"Zakres", "CheckBoxMonografieOsob", &Opcje::MonografieOsob},
    {"Zakres", "CheckBoxMonografieZwiazkow", &Opcje::MonografieZwiazkow},
    {"Zakres", "CheckBoxMonografieZdarzen", &Opcje::MonografieZdarzen},
    {"Zakres", "CheckBoxMonografieWidokow", &Opcje::MonografieWidokow},
    {"Zakres", "CheckBoxMonografieMiejsc", &Opcje::MonografieMiejsc},
    {"Zakres", "CheckBoxZdjeciaGrupwe", &Opcje::ZdjeciaGrupowe},
    {"Zakres", "CheckBoxZdjeciaGrupweA412", &Opcje::ZdjeciaGrupowePolowaA4},
    {"Zakres", "CheckBoxZA", &Opcje::Zakonczenie},
    {"Zakres", "CheckBoxSpisTresci", &Opcje::SpisTresci},
    {"Ustawienia", "NumeracjaRzymska", &Opcje::NumeracjaRzymska},
    {"Ustawienia", "OsobySortyByID", &Opcje::OsobyWedlugId},
    {"Ustawienia", "ZwiazkiSortyByID", &Opcje::ZwiazkiWedlugId},
    {"Ustawienia", "DodajNazweRozdzialuDoNaglowka", &Opcje::DodajTytulRozdzialu},
    {"Ustawienia", "NoglowekSrodek", &Opcje::NaglowekSrodek},
    {"Ustawienia", "StopkaSrodek", &Opcje::StopkaSrodek},
    {"Ustawienia", "StopkaSrodekAddData", &Opcje::DataWStopce},
    {"Ustawienia", "StronaGlownaAddData", &Opcje::PokazDateNaStronieTytulowej},
    {"Ustawienia", "AddTloDoKroniki", &Opcje::TloStron},
    {"Ustawienia", "MarginesPrawy", &Opcje::MarginesPrawy},
    {"Ustawienia", "MarginesLewy", &Opcje::MarginesLewy},
    {"Ustawienia", "MaxPictureSize", &Opcje::LimitMultimediowMB},
};

template <class... F>
struct Przypadki : F...
{
    using F::operator()...;
};
template <class... F>
Przypadki(F...) -> Przypadki<F...>;

} // namespace

void Kronika::UstawieniaKroniki(bool czytaj)
{
    if (m_folderKroniki.isEmpty())
        return;
    IniFile ini(m_folderKroniki + QStringLiteral("config.ini"));
    const Ustawienia domyslne;
    const QString pliki = QStringLiteral("Pliki");
    if (czytaj) {
        U.PlikiZalacznikow.clear();
        const int liczba = std::max(0, ini.ReadInteger(pliki, QStringLiteral("Liczba"), 0));
        for (int i = 0; i < liczba; ++i) {
            Zalacznik z;
            z.nazwa = ini.ReadString(pliki, QStringLiteral("Nazwa_%1").arg(i), QString());
            z.plik = ini.ReadString(pliki, QStringLiteral("File_%1").arg(i), QString());
            if (z.nazwa.isEmpty() && z.plik.isEmpty() && !ini.ValueExists(pliki, QStringLiteral("File_%1").arg(i)))
                break; // a count above what the section holds
            U.PlikiZalacznikow.append(z);
        }
        for (const KluczUstawien& k : kluczeUstawien) {
            const QString sekcja = QString::fromUtf8(k.sekcja);
            const QString klucz = QString::fromUtf8(k.klucz);
            std::visit(Przypadki{
                           [&](bool Opcje::*p) { U.*p = ini.ReadBool(sekcja, klucz, domyslne.*p); },
                           [&](int Opcje::*p) { U.*p = ini.ReadInteger(sekcja, klucz, domyslne.*p); },
                           [&](QString Opcje::*p) { U.*p = ini.ReadString(sekcja, klucz, domyslne.*p); },
                       },
                       k.pole);
        }
        return;
    }
    if (ini.SectionExists(pliki))
        ini.EraseSection(pliki);
    ini.WriteInteger(pliki, QStringLiteral("Liczba"), static_cast<int>(U.PlikiZalacznikow.size()));
    for (qsizetype i = 0; i < U.PlikiZalacznikow.size(); ++i) {
        ini.WriteString(pliki, QStringLiteral("Nazwa_%1").arg(i), U.PlikiZalacznikow[i].nazwa);
        ini.WriteString(pliki, QStringLiteral("File_%1").arg(i), U.PlikiZalacznikow[i].plik);
    }
    for (const KluczUstawien& k : kluczeUstawien) {
        const QString sekcja = QString::fromUtf8(k.sekcja);
        const QString klucz = QString::fromUtf8(k.klucz);
        std::visit(Przypadki{
                       [&](bool Opcje::*p) { ini.WriteBool(sekcja, klucz, U.*p); },
                       [&](int Opcje::*p) { ini.WriteInteger(sekcja, klucz, U.*p); },
                       [&](QString Opcje::*p) { ini.WriteString(sekcja, klucz, U.*p); },
                   },
                   k.pole);
    }
    ini.UpdateFile();
}

// ---- attachments ----------------------------------------------------------------------

QString Kronika::PlikZalacznika(const QString& zapisany) const
{
    if (!zapisany.startsWith(QLatin1String("[#]")))
        return zapisany;
    const QString nazwa = zapisany.mid(3).trimmed();
    // A name from config.ini that would leave the folder stands for nothing.
    if (nazwa.isEmpty() || nazwa.contains(QLatin1Char('/')) || nazwa.contains(QLatin1Char('\\')) ||
        nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return QString();
    return FolderPdf() + nazwa;
}

bool Kronika::DodajZalacznik(const QString& plik)
{
    const QFileInfo zrodlo(plik);
    QString nazwa = zrodlo.fileName();
    QString cel = FolderPdf() + nazwa;
    // A copy of that name holding another file keeps its file: the new one
    // takes the first free name "name (n).ext".
    bool ten = false;
    for (int n = 2; QFileInfo::exists(cel); ++n) {
        QFile a(cel), b(plik);
        if (samePath(QFileInfo(cel).canonicalFilePath(), zrodlo.canonicalFilePath())) {
            ten = true;
            break;
        }
        if (a.size() == b.size() && a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) &&
            a.readAll() == b.readAll()) {
            ten = true;
            break;
        }
        nazwa = zrodlo.completeBaseName() + QStringLiteral(" (%1)").arg(n) +
                (zrodlo.suffix().isEmpty() ? QString() : QLatin1Char('.') + zrodlo.suffix());
        cel = FolderPdf() + nazwa;
    }
    if (!ten && !QFile::copy(plik, cel)) {
        orma::showError(tr("Nie można skopiować pliku do folderu: ") + QDir::toNativeSeparators(FolderPdf()));
        return false;
    }
    U.PlikiZalacznikow.append({QFileInfo(nazwa).completeBaseName(), QStringLiteral("[#] ") + nazwa});
    return true;
}

void Kronika::UsunZalacznik(int indeks)
{
    if (indeks < 0 || indeks >= U.PlikiZalacznikow.size())
        return;
    const Zalacznik z = U.PlikiZalacznikow.takeAt(indeks);
    if (!z.plik.startsWith(QLatin1String("[#]")))
        return;
    const QString plik = PlikZalacznika(z.plik);
    if (plik.isEmpty())
        return;
    for (const Zalacznik& inny : std::as_const(U.PlikiZalacznikow)) {
        if (PlikZalacznika(inny.plik) == plik)
            return;
    }
    QFile::remove(plik);
}

// ---- what the run will make -----------------------------------------------------------

int Kronika::LiczbaZdarzenHistorii(const KVBaza& baza)
{
    int n = 0;
    for (const int id : baza.Historia) {
        const TZdarzenie* z = baza.FindZdarzenie(id);
        if (z && z->IDDotyczy == -1)
            ++n;
    }
    return n;
}

bool Kronika::maZdjeciaGrupowe(const KVBaza& baza) const
{
    return m_uslugi.zdjecieGrupowe && !baza.ZdjeciaGrupowe.IsEmpty();
}

// Whether one of the listed attachments is a PDF file the run will append:
// only then do the attachments take their second number.
bool Kronika::zalacznikDoDolaczenia() const
{
    for (const Zalacznik& z : U.PlikiZalacznikow) {
        const QString plik = PlikZalacznika(z.plik);
        if (!plik.isEmpty() && QFileInfo(plik).isFile() && PdfLib::PageCount(plik) > 0)
            return true;
    }
    return false;
}

int Kronika::LiczbaMonografii() const
{
    int n = 0;
    for (const auto& grupa : m_monografie)
        n += static_cast<int>(grupa.size());
    return n;
}

void Kronika::ZbierzMonografie(const Bieg& b)
{
    for (auto& grupa : m_monografie)
        grupa.clear();
    const KVBaza& baza = b.baza;
    const KV_OpisOsoby& opis = b.kanwa.OpisOsoby();
    const int tryb = b.kanwa.ProfilWyswietlania.MonografieStatus;
    if (tryb != 1 && tryb != 2)
        return;
    const auto wez = [&](int grupa, int id, const QString& nazwa) {
        if (!baza.HasMonografia(id))
            return;
        const QString plik = ReportCanvas::PlikMonografii(&baza, id);
        if (plik.isEmpty() || !QFileInfo(plik).isFile())
            return;
        if (tryb == 2 && IsMonografiaPrywatna(baza, id))
            return;
        m_monografie[grupa].append({plik, nazwa});
    };
    if (U.MonografieZdarzen) {
        for (const int id : baza.Historia) {
            if (const TZdarzenie* z = baza.FindZdarzenie(id))
                wez(0, z->ID, z->Nazwa);
        }
    }
    if (U.MonografieOsob) {
        for (const auto& o : baza.Osoby)
            wez(1, o->Id, o->GetDisplayName(opis));
    }
    if (U.MonografieZwiazkow) {
        for (const auto& r : baza.Zwiazki)
            wez(2, r->ID, r->GetMazName(&opis) + QLatin1Char(' ') + r->GetZonaName(&opis));
    }
    if (U.MonografieWidokow) {
        for (const auto& w : baza.Widoki)
            wez(3, w->ID, w->Nazwa);
    }
    if (U.MonografieMiejsc) {
        for (const auto& m : baza.Miejsca)
            wez(4, m->ID, m->Nazwa);
    }
}

// One numbered chapter: whether the options and the data give it, its title
// in the contents, how many numbers it takes and the function that makes it.
// The contents and the run both walk this one table, so a chapter has the
// same numbers in both.
struct Kronika::OpisRozdzialu
{
    RodzajRozdzialu rodzaj;
    const char* tytul;
    bool (*jest)(const Kronika& k, const KVBaza& baza);
    int (*liczby)(const Kronika& k);
    void (Kronika::*tworz)(Bieg& b, const WpisSpisu& w);
};

std::span<const Kronika::OpisRozdzialu> Kronika::TabelaRozdzialow()
{
    using R = RodzajRozdzialu;
    using K = const Kronika&;
    using B = const KVBaza&;
    // One number, or two for a chapter with a list at its head.
    constexpr auto jeden = [](K) { return 1; };
    constexpr auto dwa = [](K) { return 2; };
    static constexpr OpisRozdzialu tabela[] = {
        {R::OdAutora, QT_TR_NOOP("Od autora"), [](K k, B) { return k.U.OdAutora; }, jeden, &Kronika::TworzOdAutora},
        {R::Wstep, QT_TR_NOOP("Wstęp"), [](K k, B) { return k.U.Wstep; }, jeden, &Kronika::TworzWstep},
        {R::Historia, QT_TR_NOOP("Historia rodziny"),
         [](K k, B b) { return k.U.HistoriaRodziny && LiczbaZdarzenHistorii(b) > 0; }, dwa,
         &Kronika::TworzHistorieRodziny},
        {R::OsobyWstep, QT_TR_NOOP("Wstęp do wykazu osób"), [](K k, B) { return k.U.WstepDoOsob; }, jeden,
         &Kronika::TworzWstepDoOsob},
        {R::Osoby, QT_TR_NOOP("Wykaz osób"), [](K k, B) { return k.U.WykazOsob; }, jeden, &Kronika::TworzWykazOsob},
        {R::ZwiazkiWstep, QT_TR_NOOP("Wstęp do wykazu związków"), [](K k, B) { return k.U.WstepDoZwiazkow; }, jeden,
         &Kronika::TworzWstepDoZwiazkow},
        {R::Zwiazki, QT_TR_NOOP("Wykaz związków"), [](K k, B) { return k.U.WykazZwiazkow; }, jeden,
         &Kronika::TworzWykazZwiazkow},
        {R::Monografie, QT_TR_NOOP("Monografie"), [](K k, B) { return k.U.Monografie && k.LiczbaMonografii() > 0; },
         dwa, &Kronika::TworzMonografie},
        {R::ZdjeciaGrupowe, QT_TR_NOOP("Zdjęcia grupowe"),
         [](K k, B b) { return k.U.ZdjeciaGrupowe && k.maZdjeciaGrupowe(b); }, dwa, &Kronika::TworzZdjeciaGrupowe},
        {R::KartyGrobow, QT_TR_NOOP("Karty grobów"),
         [](K k, B b) { return k.U.KartyGrobow && !b.KartyGrobow.IsEmpty(); }, dwa, &Kronika::TworzKartyGrobow},
        {R::Zrodla, QT_TR_NOOP("Źródła"), [](K k, B b) { return k.U.Zrodla && !b.Zrodla.IsEmpty(); }, dwa,
         &Kronika::TworzZrodla},
        {R::IndeksOsob, QT_TR_NOOP("Alfabetyczny indeks osób"), [](K k, B) { return k.U.IndeksOsob && k.U.WykazOsob; },
         jeden, &Kronika::TworzIndeksOsob},
        // The attachments take their second number only when a file goes in.
        {R::Zalaczniki, QT_TR_NOOP("Załączniki"),
         [](K k, B) { return k.U.Zalaczniki && !k.U.PlikiZalacznikow.isEmpty(); },
         [](K k) { return k.zalacznikDoDolaczenia() ? 2 : 1; }, &Kronika::TworzZalaczniki},
        {R::Zakonczenie, QT_TR_NOOP("Zakończenie"), [](K k, B) { return k.U.Zakonczenie; }, jeden,
         &Kronika::TworzZakonczenie},
    };
    // A row's place is its kind: the run finds a chapter's function so.
    static_assert([] {
        for (std::size_t i = 0; i < std::size(tabela); ++i)
            if (static_cast<std::size_t>(tabela[i].rodzaj) != i)
                return false;
        return std::size(tabela) == static_cast<std::size_t>(R::Zakonczenie) + 1;
    }());
    return tabela;
}

QList<Kronika::WpisSpisu> Kronika::SpisRozdzialow(const KVBaza& baza) const
{
    QList<WpisSpisu> spis;
    int numer = 1; // the next free chapter number
    for (const OpisRozdzialu& r : TabelaRozdzialow()) {
        if (!r.jest(*this, baza))
            continue;
        const int liczby = r.liczby(*this);
        spis.append({r.rodzaj, tr(r.tytul), numer, Etykieta(numer) + QLatin1Char('1')});
        numer += liczby;
    }
    return spis;
}

// ---- the run --------------------------------------------------------------------------

void Kronika::PokazAkcje(const QString& tekst)
{
    Temat = tekst;
    if (akcja)
        akcja(tekst);
}

bool Kronika::blad(const QString& krok, const QString& plik)
{
    orma::showError(tr("Kronika nie została utworzona: %1.\nPlik: %2\nPoprzednia kronika nie została zmieniona.")
                        .arg(krok, QDir::toNativeSeparators(plik)));
    if (m_bieg)
        m_bieg->bledy = true;
    return false;
}

QString Kronika::PlikKsiazki()
{
    QString nazwa = U.NazwaPlikuKsiazki.trimmed();
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("kronika.pdf");
    if (QFileInfo(nazwa).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        nazwa += QStringLiteral(".pdf");
    U.NazwaPlikuKsiazki = nazwa;
    return m_folderKroniki + nazwa;
}

bool Kronika::Generuj(KVBaza& otwarta, const ReportCanvas& kanwa)
{
    if (m_trwa || m_folderKroniki.isEmpty())
        return false;
    const QString ksiazka = PlikKsiazki();
    if (QFileInfo::exists(ksiazka) &&
        !orma::askTakNie(GetTekst(820).replace(QStringLiteral("%s"), QFileInfo(ksiazka).fileName())))
        return false;

    // The busy state and the loading-window setting come back on every path.
    struct Stan
    {
        Kronika& k;
        bool ukryj = UstawieniaGlobalne::UkryjOknoWczytywania;
        explicit Stan(Kronika& kr)
            : k(kr)
        {
            k.m_trwa = true;
            k.Przerwano = false;
        }
        ~Stan()
        {
            k.m_trwa = false;
            UstawieniaGlobalne::UkryjOknoWczytywania = ukryj;
            if (k.postep)
                k.postep(0, 0);
        }
    } stan(*this);

    if (U.MarginesLewy < 5 || U.MarginesLewy > 50)
        U.MarginesLewy = 20;
    if (U.MarginesPrawy < 5 || U.MarginesPrawy > 50)
        U.MarginesPrawy = 20;
    if (U.LimitMultimediowMB < 0)
        U.LimitMultimediowMB = 10;

    QString plikDanych = PlikDanych;
    if (plikDanych.isEmpty())
        plikDanych = otwarta.PlikDanych;
    // The copy is only ever the run's: it is handed to what reads it, and
    // the program's database in use stays the open one.
    auto kopia = std::make_unique<KVBaza>();
    PokazAkcje(tr("wczytywanie kopii danych ..."));
    UstawieniaGlobalne::UkryjOknoWczytywania = true;
    TDM modul;
    QString bladWczytania;
    if (plikDanych.isEmpty() || !modul.WczytajBaze(*kopia, plikDanych, true, &bladWczytania)) {
        blad(tr("wczytywanie kopii danych") +
                 (bladWczytania.isEmpty() ? QString() : QStringLiteral(" (") + bladWczytania + QLatin1Char(')')),
             plikDanych);
        Temat = tr("Przerwano generowanie kroniki");
        return false;
    }

    FiltrDanych profil;
    if (!loadFiltrDanych(profil, FiltrDanychProfilName(21))) {
        applyFiltrPreset(profil, 21, true);
        // The unions' order below reads the program's person-description
        // format (the spouses' names as the model's sort keys give them),
        // which the chronicle's preset has always set for it.
        OpisOsobyRaportu = ReportCanvas::OpisOsobyProfilu(profil);
    }
    profil.ListaRodzin.clear();
    profil.IdWidoku = 0;
    if (U.TypFiltru == 1)
        profil.ListaRodzin = U.ListaRodzin.trimmed();
    else if (U.TypFiltru == 2 && U.IdWidoku > 0)
        profil.IdWidoku = U.IdWidoku;
    profil.LimitMultimediowMB = U.LimitMultimediowMB;
    profil.TrybKopii = 100;
    PokazAkcje(tr("usuwanie danych zgodnie z filtrem ..."));
    try {
        // A view is built on the open database as the tree window builds it.
        PruneByFiltrDanych(*kopia, profil, false, otwarta,
                           [](KVBaza& o, const TWidok& widok) { DodajWidokDoZakresu(o, widok); });
    } catch (const std::exception&) {
        blad(tr("usuwanie danych zgodnie z filtrem"), plikDanych);
        Temat = tr("Przerwano generowanie kroniki");
        return false;
    }
    profil.TrybKopii = 1;

    // The copy in its own order, not the open file's.
    if (U.OsobyWedlugId)
        kopia->SortSettingsOsoby.Set(PoleId, 0, PoleNazwisko, 0, PoleImie, 0);
    else
        kopia->SortSettingsOsoby.Set(PoleNazwisko, 0, PoleImie, 0, PoleDataUr, 0);
    if (U.ZwiazkiWedlugId)
        kopia->SortSettingsZwiazki.Set(PoleId, 0, PoleMaz, 0, PoleZona, 0);
    else
        kopia->SortSettingsZwiazki.Set(PoleMaz, 0, PoleZona, 0, -1, 0);
    kopia->SortSettingsKG.Set(1, 0, -1, 0, -1, 0);
    kopia->SortSettingsZrodla.Set(1, 0, -1, 0, -1, 0);
    kopia->SortSettingsMiejsca.Set(5, 0, -1, 0, -1, 0);
    kopia->SortOsoby(*kopia);
    kopia->SortZwiazki(*kopia);
    kopia->SortKartyGrobow(*kopia);
    kopia->SortZrodla(*kopia);
    kopia->SortMiejsca(*kopia);
    if (UstawieniaGlobalne::SortujZG) {
        kopia->SortSettingsZG.Set(0, 0, -1, 0, -1, 0);
        kopia->SortZdjeciaGrupowe(*kopia);
    }
    const bool ok = GenerujKronike(*kopia, kanwa, ksiazka);
    kopia->Clear();
    return ok;
}

QString Kronika::rvf(const Bieg& b, const QString& nazwa)
{
    return b.folder() + nazwa + QStringLiteral(".rvf");
}

bool Kronika::zapiszKanwe(Bieg& b, const QString& plik)
{
    QString error;
    const QByteArray tekst =
        EmbedPictures(WriteReportHtml(*b.kanwa.RVR, QString()), QFileInfo(plik).absolutePath()).toUtf8();
    if (!zapiszRoboczy(
            plik, [&](QIODevice& dev, QString*) { return dev.write(tekst) == tekst.size(); }, &error))
        return blad(tr("zapis części kroniki") + (error.isEmpty() ? QString() : QStringLiteral(" (") + error + ')'),
                    plik);
    return true;
}

bool Kronika::dolaczZalacznik(Bieg& b, const QString& plik)
{
    const int strony = PdfLib::PageCount(plik);
    if (strony <= 0) {
        orma::showError(tr("Nie można wczytać pliku: ") + QDir::toNativeSeparators(plik));
        return false;
    }
    Bieg::Plik p;
    p.sciezka = plik;
    p.zalacznik = true;
    for (int i = 0; i < strony; ++i)
        p.etykiety.append(QString());
    b.ksiazka.push_back(std::move(p));
    return true;
}

bool Kronika::GenerujKronike(KVBaza& baza, const ReportCanvas& kanwa, const QString& plikKsiazki)
{
    m_bieg = std::make_unique<Bieg>(m_folderRoboczy, baza, kanwa);
    struct Koniec
    {
        std::unique_ptr<Bieg>& b;
        ~Koniec() { b.reset(); }
    } koniec{m_bieg};
    Bieg& b = *m_bieg;
    if (!b.katalog.isValid())
        return blad(tr("zapis części kroniki"), m_folderRoboczy);

    // Chronicle numbers: the places in the sorted lists.
    for (int i = 0; i < baza.Osoby.Count(); ++i)
        baza.Osoby[i]->NumerKolejny = i + 1;
    for (int i = 0; i < baza.Zwiazki.Count(); ++i)
        baza.Zwiazki[i]->NumerKolejny = i + 1;

    // The run's canvas describes under the chronicle's profile; the canvas
    // given keeps its own.
    {
        FiltrDanych p;
        if (!loadFiltrDanych(p, FiltrDanychProfilName(21)))
            applyFiltrPreset(p, 0, false);
        b.kanwa.UstawProfil(p);
        b.kanwa.UstawOpisOsoby(ReportCanvas::OpisOsobyProfilu(p));
    }
    m_indeksOsob = KR_Indeks();
    m_indeksRoboczy = KR_Indeks();
    ZbierzMonografie(b);

    // Every chapter's number, fixed once: the contents list these chapters
    // with these numbers and the run makes exactly them.
    const QList<WpisSpisu> spis = SpisRozdzialow(baza);
    const auto numer = [&spis](RodzajRozdzialu rodzaj) {
        for (const WpisSpisu& w : spis)
            if (w.rodzaj == rodzaj)
                return w.numer;
        return 0;
    };
    // Reference prefixes of the descriptions: the numbers of the persons'
    // and the unions' chapters. Only the person and union descriptions read
    // them, and no chapter before the persons' has one.
    b.kanwa.PrefiksOsob.clear();
    b.kanwa.PrefiksZwiazkow.clear();
    if (const int n = numer(RodzajRozdzialu::Osoby))
        b.kanwa.PrefiksOsob = Etykieta(n);
    if (const int n = numer(RodzajRozdzialu::Zwiazki))
        b.kanwa.PrefiksZwiazkow = Etykieta(n);

    TworzStroneTytulowa(b);
    TworzSpisTresci(b, spis);
    const std::span<const OpisRozdzialu> tabela = TabelaRozdzialow();
    for (const WpisSpisu& w : spis) {
        if (Przerwano)
            break;
        (this->*tabela[static_cast<std::size_t>(w.rodzaj)].tworz)(b, w);
    }

    const QString zakonczono = Podsumowanie(baza);
    if (!CzesciGotowe(b, plikKsiazki))
        return false;
    return ZlozKsiazke(b, plikKsiazki, zakonczono);
}

// ---- the parts of the run -------------------------------------------------------------

// One chapter file: its parts rendered one after another, fonts once.
bool Kronika::plikRozdzialu(Bieg& b, const QString& nazwa, const std::function<void(Rozdzial&)>& czesci, bool tytulowa)
{
    if (b.bledy)
        return false;
    b.cos = true;
    const QString plik =
        b.folder() + QStringLiteral("%1_%2.pdf").arg(++b.numerPliku, 3, 10, QLatin1Char('0')).arg(nazwa);
    QStringList etykiety;
    QString error;
    const bool ok = zapiszRoboczy(
        plik,
        [&](QIODevice& dev, QString* powod) {
            PreviewLogic::ChapterPdf pdf(dev);
            Rozdzial r(*this, pdf, plik);
            r.m_tytulowa = tytulowa;
            czesci(r);
            etykiety = r.etykiety;
            return pdf.Finish(powod);
        },
        &error);
    if (b.bledy) // a part failed and said so
        return false;
    if (!ok)
        return blad(tr("zapis części kroniki") + QStringLiteral(" (") + error + QLatin1Char(')'), plik);
    if (!etykiety.isEmpty())
        b.ksiazka.push_back({plik, etykiety, false});
    return true;
}

// A chapter of one of the user's texts in "Opisy/".
void Kronika::rozdzialZOpisu(Bieg& b, const WpisSpisu& w, const QString& akcjaTekst, const QString& nazwa,
                             const QString& tytul)
{
    const QString l = Etykieta(w.numer);
    plikRozdzialu(b, nazwa, [&](Rozdzial& r) {
        r.czesc(akcjaTekst, FolderOpisow() + nazwa + QStringLiteral(".rvf"), 1, true, l, tytul);
    });
}

// An index part: composed on the canvas, saved, rendered.
void Kronika::indeksRozdzialu(Bieg& b, const KR_Indeks& ix, int rodzaj, const QString& akcjaTekst, const QString& nazwa,
                              int k, bool zeStopka, const QString& l, const QString& tytul)
{
    ReportCanvas& kanwa = b.kanwa;
    plikRozdzialu(b, nazwa, [&](Rozdzial& r) {
        PokazAkcje(akcjaTekst);
        kanwa.RozpocznijRaport(&b.baza, false);
        IndeksKroniki(kanwa, ix, rodzaj);
        kanwa.ZakonczRaport();
        const QString plik = rvf(b, nazwa);
        if (zapiszKanwe(b, plik))
            r.czesc(akcjaTekst, plik, k, zeStopka, l, tytul);
    });
}

// ---- the pages before the chapters ----------------------------------------------------

void Kronika::TworzStroneTytulowa(Bieg& b)
{
    if (Przerwano || !U.StronaTytulowa)
        return;
    plikRozdzialu(
        b, QStringLiteral("strona_tytulowa"),
        [&](Rozdzial& r) {
            r.czesc(tr("generowanie: Strona tytułowa..."), FolderOpisow() + QStringLiteral("strona_tytulowa.rvf"), 0,
                    false, QString(), QString());
        },
        true);
}

// The contents: a row per chapter under its running number, pointing to the
// chapter's first part.
void Kronika::TworzSpisTresci(Bieg& b, const QList<WpisSpisu>& spis)
{
    if (Przerwano || !U.SpisTresci)
        return;
    m_indeksRoboczy = KR_Indeks();
    int i = 1;
    for (const WpisSpisu& w : spis)
        KRIndexAddEntry(m_indeksRoboczy, QString::number(i++), w.tytul, w.etykieta, QString());
    indeksRozdzialu(b, m_indeksRoboczy, 3, tr("generowanie: Spis treści..."), QStringLiteral("spistresci"), 0, false,
                    QString(), tr("Spis treści"));
}

// ---- the chapters, in the book's order ------------------------------------------------

void Kronika::TworzOdAutora(Bieg& b, const WpisSpisu& w)
{
    rozdzialZOpisu(b, w, tr("generowanie: Od autora..."), QStringLiteral("od_autora"), tr("Od autora"));
}

void Kronika::TworzWstep(Bieg& b, const WpisSpisu& w)
{
    rozdzialZOpisu(b, w, tr("generowanie: Wstęp..."), QStringLiteral("wstep"), tr("Wstęp"));
}

// The list of events is chapter n, the events the parts of chapter n + 1.
void Kronika::TworzHistorieRodziny(Bieg& b, const WpisSpisu& w)
{
    const KVBaza& baza = b.baza;
    ReportCanvas& kanwa = b.kanwa;
    const FiltrDanych& profil = kanwa.ProfilWyswietlania;
    const QString l = Etykieta(w.numer + 1);
    m_indeksRoboczy = KR_Indeks();
    QList<int> zdarzenia;
    for (int i = 0; i < baza.Historia.size(); ++i) {
        const TZdarzenie* z = baza.FindZdarzenie(baza.Historia[i]);
        if (!z || z->IDDotyczy != -1)
            continue;
        zdarzenia.append(z->ID);
        KRIndexAddEntry(m_indeksRoboczy, QString::number(i), z->Nazwa, l + QString::number(zdarzenia.size()),
                        QString());
    }
    const QString tytul = tr("Historia rodziny");
    indeksRozdzialu(b, m_indeksRoboczy, 5, tr("generowanie: ") + tr("indeks historii rodziny..."),
                    QStringLiteral("indeksHistoriiRodziny"), 1, true, Etykieta(w.numer), tytul);
    const bool mono = profil.MonografieStatus == 1 || profil.MonografieStatus == 2;
    plikRozdzialu(b, QStringLiteral("historia"), [&](Rozdzial& r) {
        int k = 0;
        for (const int id : std::as_const(zdarzenia)) {
            ++k;
            const QString plik = rvf(b, QStringLiteral("historia"));
            if (kanwa.RaportHistoriaRodziny(id, QString(), true, mono && profil.MonografieZdarzenia != 0,
                                            profil.MonografieStatus == 1, plik))
                r.czesc(tr("generowanie: Historia rodziny..."), plik, k, true, l, tytul);
        }
    });
}

void Kronika::TworzWstepDoOsob(Bieg& b, const WpisSpisu& w)
{
    rozdzialZOpisu(b, w, tr("generowanie: Wstęp do listy osób..."), QStringLiteral("osoby_wstep"), tr("Osoby"));
}

// Each person's description is a part; the index of persons gathers them.
void Kronika::TworzWykazOsob(Bieg& b, const WpisSpisu& w)
{
    const KVBaza& baza = b.baza;
    ReportCanvas& kanwa = b.kanwa;
    const QString l = Etykieta(w.numer);
    const int dlugosc = static_cast<int>(baza.Osoby.Count());
    plikRozdzialu(b, QStringLiteral("osoba"), [&](Rozdzial& r) {
        const ReportCanvas::IndeksRodzin rodziny(kanwa);
        if (postep)
            postep(0, dlugosc);
        // A part that cannot be written ends the run: one message, not one a person.
        for (int i = 0; i < dlugosc && !Przerwano && !b.bledy; ++i) {
            TDaneOsoby* o = baza.Osoby[i];
            // Capitals allowed: the user's capital-surnames option decides.
            KRIndexAddEntry(m_indeksOsob, FormatNazwisko(o->Nazwisko, true), o->ImiePierwsze,
                            l + QString::number(i + 1), QString());
            kanwa.RozpocznijRaport(&b.baza, false);
            kanwa.OpisSzczegolowyOsoby(o, false);
            kanwa.ZakonczRaport();
            const QString plik = rvf(b, QStringLiteral("osoba"));
            if (zapiszKanwe(b, plik))
                r.czesc(tr("generowanie: Dane osób...  {ID :") + QString::number(o->Id) + QLatin1Char('}'), plik, i + 1,
                        true, l, tr("Osoby"));
            if (postep)
                postep(i + 1, dlugosc);
        }
    });
}

void Kronika::TworzWstepDoZwiazkow(Bieg& b, const WpisSpisu& w)
{
    rozdzialZOpisu(b, w, tr("generowanie: Wstęp do listy związków..."), QStringLiteral("zwiazki_wstep"), tr("Związki"));
}

void Kronika::TworzWykazZwiazkow(Bieg& b, const WpisSpisu& w)
{
    const KVBaza& baza = b.baza;
    ReportCanvas& kanwa = b.kanwa;
    const QString l = Etykieta(w.numer);
    const int dlugosc = static_cast<int>(baza.Zwiazki.Count());
    plikRozdzialu(b, QStringLiteral("zwiazek"), [&](Rozdzial& r) {
        const ReportCanvas::IndeksRodzin rodziny(kanwa);
        if (postep)
            postep(0, dlugosc);
        for (int i = 0; i < dlugosc && !Przerwano && !b.bledy; ++i) {
            TRodzina* z = baza.Zwiazki[i];
            kanwa.RozpocznijRaport(&b.baza, false);
            kanwa.OpisSzczegolowyZwiazku(z, false);
            kanwa.ZakonczRaport();
            const QString plik = rvf(b, QStringLiteral("zwiazek"));
            if (zapiszKanwe(b, plik))
                r.czesc(tr("generowanie: Dane związków... {ID :") + QString::number(z->ID) + QLatin1Char('}'), plik,
                        i + 1, true, l, tr("Związki"));
            if (postep)
                postep(i + 1, dlugosc);
        }
    });
}

// The list is chapter n, the monographs the parts of chapter n + 1, numbered
// across the groups.
void Kronika::TworzMonografie(Bieg& b, const WpisSpisu& w)
{
    static const char* const grupy[] = {
        QT_TR_NOOP("Monografie dotyczące zdarzeń z historii rodziny"), QT_TR_NOOP("Monografie dotyczące osób"),
        QT_TR_NOOP("Monografie dotyczące związków"), QT_TR_NOOP("Monografie dotyczące widoków drzew"),
        QT_TR_NOOP("Monografie dotyczące miejsc")};
    const QString l = Etykieta(w.numer + 1);
    m_indeksRoboczy = KR_Indeks();
    int k = 0;
    for (int g = 0; g < 5; ++g) {
        for (int j = 0; j < m_monografie[g].size(); ++j)
            KRIndexAddEntry(m_indeksRoboczy, tr(grupy[g]), QString::number(j), l + QString::number(++k),
                            m_monografie[g][j].nazwa);
    }
    indeksRozdzialu(b, m_indeksRoboczy, 6, tr("generowanie: ") + tr("indeks monografii..."),
                    QStringLiteral("monografie"), 1, true, Etykieta(w.numer), tr("Monografie"));
    plikRozdzialu(b, QStringLiteral("monografia"), [&](Rozdzial& r) {
        int kk = 0;
        for (const auto& grupa : m_monografie) {
            for (const Monografia& m : grupa) {
                if (Przerwano)
                    return;
                r.czesc(tr("generowanie: Monografia..."), m.plik, ++kk, true, l, tr("Monografie"));
            }
        }
    });
}

// The list is chapter n, the photos the parts of chapter n + 1, each a PDF
// of its own from the group-photo output.
void Kronika::TworzZdjeciaGrupowe(Bieg& b, const WpisSpisu& w)
{
    const KVBaza& baza = b.baza;
    const QString l = Etykieta(w.numer + 1);
    m_indeksRoboczy = KR_Indeks();
    for (int k = 0; k < baza.ZdjeciaGrupowe.Count(); ++k)
        KRIndexAddEntry(m_indeksRoboczy, QString::number(k), baza.ZdjeciaGrupowe[k]->Nazwa, l + QString::number(k + 1),
                        QString());
    indeksRozdzialu(b, m_indeksRoboczy, 4, tr("generowanie: ") + tr("indeks zdjęć grupowych..."),
                    QStringLiteral("indeksZG"), 1, true, Etykieta(w.numer), tr("Zdjęcia grupowe"));
    for (int k = 0; k < baza.ZdjeciaGrupowe.Count() && !Przerwano && !b.bledy; ++k) {
        ZdjecieGrupowePdf o;
        o.polowaA4 = U.ZdjeciaGrupowePolowaA4;
        o.stopka = stopka(l + QString::number(k + 1));
        o.naglowek = naglowek(tr("Zdjęcia grupowe"));
        o.marginesLewy = U.MarginesLewy;
        o.marginesPrawy = U.MarginesPrawy;
        o.stopkaSrodek = U.StopkaSrodek;
        o.naglowekSrodek = U.NaglowekSrodek;
        o.baza = &baza;
        const QString plik = b.folder() + QStringLiteral("%1_zdjecie.pdf").arg(++b.numerPliku, 3, 10, QLatin1Char('0'));
        if (m_uslugi.zdjecieGrupowe(*baza.ZdjeciaGrupowe[k], o, plik)) {
            const int strony = PdfLib::PageCount(plik);
            if (strony <= 0) {
                orma::showError(tr("Nie można wczytać pliku: ") + QDir::toNativeSeparators(plik));
                continue;
            }
            Bieg::Plik p;
            p.sciezka = plik;
            for (int j = 1; j <= strony; ++j)
                p.etykiety.append(PreviewLogic::ChapterLabel(l, k + 1, strony, j));
            b.ksiazka.push_back(std::move(p));
        }
    }
}

// The list is chapter n, the cards the parts of chapter n + 1.
void Kronika::TworzKartyGrobow(Bieg& b, const WpisSpisu& w)
{
    const KVBaza& baza = b.baza;
    ReportCanvas& kanwa = b.kanwa;
    const QString l = Etykieta(w.numer + 1);
    m_indeksRoboczy = KR_Indeks();
    for (int k = 0; k < baza.KartyGrobow.Count(); ++k)
        KRIndexAddEntry(m_indeksRoboczy, QString::number(k), baza.KartyGrobow[k]->Nazwa, l + QString::number(k + 1),
                        QString());
    indeksRozdzialu(b, m_indeksRoboczy, 7, tr("generowanie: ") + tr("indeks kart grobów..."),
                    QStringLiteral("indekKartGrobow"), 1, true, Etykieta(w.numer), tr("Karty grobów"));
    plikRozdzialu(b, QStringLiteral("kartaGrobu"), [&](Rozdzial& r) {
        for (int k = 0; k < baza.KartyGrobow.Count(); ++k) {
            const QString plik = rvf(b, QStringLiteral("kartaGrobu"));
            if (kanwa.ZapiszKarteGrobuRvf(baza.KartyGrobow[k]->ID, plik))
                r.czesc(tr("generowanie: Karta grobu..."), plik, k + 1, true, l, tr("Karty grobów"));
        }
    });
}

// The list is chapter n, the sources the parts of chapter n + 1 (each
// headed by its part number).
void Kronika::TworzZrodla(Bieg& b, const WpisSpisu& w)
{
    const KVBaza& baza = b.baza;
    ReportCanvas& kanwa = b.kanwa;
    const QString l = Etykieta(w.numer + 1);
    m_indeksRoboczy = KR_Indeks();
    QHash<int, int> odwolania;
    for (const auto& o : baza.Odwolania)
        ++odwolania[o->IdZrodla];
    for (int k = 0; k < baza.Zrodla.Count(); ++k) {
        const TZrodlo* z = baza.Zrodla[k];
        QString opis;
        if (!z->Autor.trimmed().isEmpty())
            opis = GetTekst(7008) + QStringLiteral(": ") + z->Autor;
        opis = JoinTextTrim(opis, QStringLiteral(", "), z->Typ);
        opis = JoinTextTrim(opis, QStringLiteral(", "),
                            GetTekst(7009) + QStringLiteral(": ") + QString::number(odwolania.value(z->ID)));
        KRIndexAddEntry(m_indeksRoboczy, QString::number(k), z->Nazwa, l + QString::number(k + 1), opis);
    }
    indeksRozdzialu(b, m_indeksRoboczy, 8, tr("generowanie: ") + tr("indeks źródeł..."), QStringLiteral("indekZrodel"),
                    1, true, Etykieta(w.numer), tr("Źródła"));
    plikRozdzialu(b, QStringLiteral("zrodlo"), [&](Rozdzial& r) {
        for (int k = 0; k < baza.Zrodla.Count(); ++k) {
            const QString plik = rvf(b, QStringLiteral("zrodlo"));
            if (kanwa.ZapiszZrodloRvf(k + 1, baza.Zrodla[k]->ID, plik))
                r.czesc(tr("generowanie: Źródła..."), plik, k + 1, true, l, tr("Źródła"));
        }
    });
}

// The entries the persons' chapter gathered, sorted.
void Kronika::TworzIndeksOsob(Bieg& b, const WpisSpisu& w)
{
    KRIndexSort(m_indeksOsob);
    indeksRozdzialu(b, m_indeksOsob, 1, tr("generowanie: Indeks osób..."), QStringLiteral("indeks"), 1, true,
                    Etykieta(w.numer), tr("Indeks osób"));
}

// The list is chapter n, the files the parts of chapter n + 1; they follow
// as they are, without header or labels.
void Kronika::TworzZalaczniki(Bieg& b, const WpisSpisu& w)
{
    const QString l = Etykieta(w.numer + 1);
    m_indeksRoboczy = KR_Indeks();
    for (int k = 0; k < U.PlikiZalacznikow.size(); ++k)
        KRIndexAddEntry(m_indeksRoboczy, QString::number(k), U.PlikiZalacznikow[k].nazwa, l + QString::number(k + 1),
                        QString());
    indeksRozdzialu(b, m_indeksRoboczy, 2, tr("generowanie: Załączniki..."), QStringLiteral("zalaczniki"), 1, true,
                    Etykieta(w.numer), tr("Załączniki"));
    for (const Zalacznik& z : std::as_const(U.PlikiZalacznikow)) {
        if (Przerwano)
            break;
        const QString plik = PlikZalacznika(z.plik);
        if (!plik.isEmpty() && QFileInfo(plik).isFile())
            dolaczZalacznik(b, plik);
    }
}

void Kronika::TworzZakonczenie(Bieg& b, const WpisSpisu& w)
{
    rozdzialZOpisu(b, w, tr("generowanie: Zakończenie..."), QStringLiteral("zakonczenie"), tr("Zakończenie"));
}

// ---- the book ----------------------------------------------------------------------------

// The summary line of a finished run: what each chapter held.
QString Kronika::Podsumowanie(const KVBaza& baza) const
{
    const auto liczba = [](bool jest, qsizetype ile) { return QString::number(jest ? ile : 0); };
    QString podsumowanie = GetTekst(641);
    for (const QString& s :
         {liczba(U.WykazOsob, baza.Osoby.Count()), liczba(U.WykazZwiazkow, baza.Zwiazki.Count()),
          liczba(U.ZdjeciaGrupowe, baza.ZdjeciaGrupowe.Count()), liczba(U.HistoriaRodziny, baza.Zdarzenia.Count()),
          liczba(U.Zrodla, baza.Zrodla.Count()), liczba(U.KartyGrobow, baza.KartyGrobow.Count())}) {
        const int i = podsumowanie.indexOf(QStringLiteral("%s"));
        if (i >= 0)
            podsumowanie.replace(i, 2, s);
    }
    podsumowanie.replace(QStringLiteral("\n\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QStringLiteral(" | "));
    return tr("Zakończono. (") + podsumowanie + QLatin1Char(')');
}

// Whether the chapters' files make a book: not stopped, no failure, and at
// least one part. Otherwise the user is told why.
bool Kronika::CzesciGotowe(const Bieg& b, const QString& plikKsiazki)
{
    if (Przerwano) {
        orma::showMessage(tr("Operacja została przerwana!"));
        PokazAkcje(tr("Przerwano generowanie kroniki"));
        return false;
    }
    if (b.bledy) {
        PokazAkcje(tr("Przerwano generowanie kroniki"));
        return false;
    }
    if (!b.cos) {
        orma::showMessage(tr("Nie wybrano żadnego rozdziału!"));
        PokazAkcje(tr("Nie wybrano rozdziałów do kroniki"));
        return false;
    }
    if (b.ksiazka.empty()) {
        blad(tr("żadna część kroniki nie została dołączona"), plikKsiazki);
        PokazAkcje(tr("Przerwano generowanie kroniki"));
        return false;
    }
    return true;
}

// The book: joined, labelled and given its background in the work folder,
// then put in place by one durable commit of the batch, so that a stop or
// failure at any moment leaves the previous book whole.
bool Kronika::ZlozKsiazke(Bieg& b, const QString& plikKsiazki, const QString& zakonczono)
{
    PokazAkcje(tr("łączenie części kroniki ..."));
    const QString nowa = b.folder() + QStringLiteral("kronika.pdf");
    QStringList wejscia;
    QStringList etykiety;
    for (const Bieg::Plik& p : b.ksiazka) {
        wejscia.append(p.sciezka);
        etykiety.append(p.etykiety);
    }
    if (!PdfLib::Merge(wejscia, nowa)) {
        blad(tr("łączenie części kroniki"), plikKsiazki);
        PokazAkcje(tr("Przerwano generowanie kroniki"));
        return false;
    }
    QMap<QString, QString> info;
    info.insert(QStringLiteral("Author"), GetTekst(302));
    info.insert(QStringLiteral("Title"), U.Naglowek.trimmed());
    if (!PdfLib::SetDocumentInfo(nowa, info) || !PdfLib::SetPageLabels(nowa, etykiety)) {
        blad(tr("zapis kroniki"), plikKsiazki);
        PokazAkcje(tr("Przerwano generowanie kroniki"));
        return false;
    }
    if (U.TloStron) {
        const QString tlo = PlikTla();
        PokazAkcje(tr("Dodawanie tła do stron kroniki"));
        // A missing picture leaves the book without background, unreported.
        if (QFileInfo(tlo).isFile() && !PdfLib::AddBackground(nowa, tlo))
            orma::showError(tr("Wystąpił problem z dodawanie tła do stron kroniki!"));
    }
    // The batch keeps the old book's permissions; a new book is readable by
    // others as any new file.
    QFile gotowa(nowa);
    if (!gotowa.open(QIODevice::ReadOnly) ||
        !b.pliki.Write(
            plikKsiazki,
            [&](QIODevice& dev, QString* error) { return AtomicBatchWriter::CopyStream(gotowa, dev, error); }) ||
        !b.pliki.Commit()) {
        const QString powod = b.pliki.Error().isEmpty() ? gotowa.errorString() : b.pliki.Error();
        blad(tr("zapis kroniki") + QStringLiteral(" (") + powod + QLatin1Char(')'), plikKsiazki);
        PokazAkcje(tr("Przerwano generowanie kroniki"));
        return false;
    }
    gotowa.close();
    PokazAkcje(zakonczono);
    if (U.PokazPoWygenerowaniu && b.kanwa.Uslugi.openFile)
        b.kanwa.Uslugi.openFile(plikKsiazki);
    return true;
}
