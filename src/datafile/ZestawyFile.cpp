/*
 * Loads and saves lists of chart parameter sets as XML through pugixml. Both directions walk the
 * same key catalogue and the same style tables, so a key or style number added there is read and
 * written without a change in the loops here. Reading goes from the file's bytes to a document,
 * then set by set through keys, colour scheme and box styles; a ReadFailure thrown on the way ends
 * the whole read. Writing builds the complete document in memory before the target file is
 * touched. The functions at the end apply this to the program-wide list and its last id.
 */
#include "datafile/ZestawyFile.h"

#include "datafile/DataFileIo.h"
#include "datafile/ZestawyKlucze.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "model/IdLists.h"
#include "model/ZestawParametrow.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"

#include <QFile>

#include <pugixml.hpp>

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <sstream>

// Has the same value as StartoweOstatnieId, which WczytajZestawy puts back at the start of every
// read.
int OstatnieIdZestawu = 100;

namespace {

using datafile::RequireIdList;
using datafile::RequireInt;
using datafile::Text;

constexpr const char* RootName = "UstawieniaKV8";
// These three must equal the ids the key table gives to "Nazwa", "Tytul" and "TypWZ", since
// readKeys compares catalogue ids with them.
constexpr int IdKluczaNazwa = 1;
constexpr int IdKluczaTytul = 60;
constexpr int IdKluczaTypWZ = 130;
constexpr int StartoweOstatnieId = 100;

// ---- the style attributes ------------------------------------------------------------------

struct StyleNumber
{
    const char* name;
    // Pointer to the member that holds the number; writeStyle reads through it and readStyle
    // writes through it, so one table row covers both directions.
    int TUstawieniaElementu::*field;
};

// The number attributes of "Ustawienie" after "ID", with the two font names
// between them at their places (see writeStyle).
constexpr StyleNumber TitleNumbers[] = {
    {"TytulKolor", &TUstawieniaElementu::TytulKolor},
    {"TytulKolorRamka", &TUstawieniaElementu::TytulKolorRamka},
};
// A separate table because "TytulCzcionka", a text, is written between these numbers and the ones
// above.
constexpr StyleNumber TitleStyleNumbers[] = {
    {"TytulCzcionkaStyl", &TUstawieniaElementu::TytulCzcionkaStyl},
    {"TytulCzcionkaKolor", &TUstawieniaElementu::TytulCzcionkaKolor},
    {"OpisKolor", &TUstawieniaElementu::OpisKolor},
    {"OpisKolorTo", &TUstawieniaElementu::OpisKolorTo},
    {"OpisKolorGradientTyp", &TUstawieniaElementu::OpisKolorGradientTyp},
    {"OpisKolorCien", &TUstawieniaElementu::OpisKolorCien},
    {"OpisKolorRamka", &TUstawieniaElementu::OpisKolorRamka},
    {"OpisKolorRamkaBorder", &TUstawieniaElementu::OpisKolorRamkaBorder},
    {"OpisGruboscRamka", &TUstawieniaElementu::OpisGruboscRamka},
};
constexpr StyleNumber ElementNumbers[] = {
    {"ElementCzcionkaStyl", &TUstawieniaElementu::ElementCzcionkaStyl},
    {"ElementCzcionkaKolor", &TUstawieniaElementu::ElementCzcionkaKolor},
    {"KsztaltRamkiElementu", &TUstawieniaElementu::KsztaltRamkiElementu},
};

// Appends without looking for an attribute of the same name, so each name may be set only once per
// element, and the order of the calls is the order in the file.
void setAttr(pugi::xml_node& element, const char* name, int value)
{
    element.append_attribute(name).set_value(QByteArray::number(value).constData());
}
void setAttr(pugi::xml_node& element, const char* name, const QString& value)
{
    element.append_attribute(name).set_value(value.toUtf8().constData());
}

// The text made here is read back by readScheme, which accepts it only with exactly
// LiczbaKolorowPokolen numbers.
QString colourList(const std::array<int, ZestawParametrow::LiczbaKolorowPokolen>& kolory)
{
    return IdListToCommaText(IdList(kolory.begin(), kolory.end()), true);
}

// ---- writing ---------------------------------------------------------------------------------

void writeStyle(pugi::xml_node& parent, const TUstawieniaElementu& s)
{
    pugi::xml_node e = parent.append_child("Ustawienie");
    // readStyles uses this number as an index into Ustawienia, so a style returns to its place
    // only if its kind equals its position there.
    setAttr(e, "ID", s.kind);
    for (const StyleNumber& n : TitleNumbers)
        setAttr(e, n.name, s.*n.field);
    setAttr(e, "TytulCzcionka", s.TytulCzcionka);
    for (const StyleNumber& n : TitleStyleNumbers)
        setAttr(e, n.name, s.*n.field);
    setAttr(e, "ElementCzcionka", s.ElementCzcionka);
    for (const StyleNumber& n : ElementNumbers)
        setAttr(e, n.name, s.*n.field);
}

void writeSet(pugi::xml_node& parent, const ZestawParametrow& z, const AttributeCatalog& klucze)
{
    pugi::xml_node e = parent.append_child("Zestaw");
    setAttr(e, "ID", z.ID);
    // Marks the set as having its own style for union descriptions. Without it, or with 0, readSet
    // would replace part of that style through upgradeStyleOpisuZwiazku.
    setAttr(e, "Wersja", 1);
    for (int i = 0; i < klucze.Count(); ++i) {
        const QString value = KluczZestawuTekst(z, klucze.Id(i));
        // Keys with an empty text get no element. On reading, such a key is passed over and the
        // set keeps the value it has at that point.
        if (value.isEmpty())
            continue;
        pugi::xml_node key = e.append_child(klucze.Name(i).toUtf8().constData());
        key.append_child(pugi::node_pcdata).set_value(value.toUtf8().constData());
    }
    pugi::xml_node ustawienia = e.append_child("Ustawienia");
    for (const TUstawieniaElementu& s : z.Ustawienia)
        writeStyle(ustawienia, s);

    // These attributes belong to the "Zestaw" element even though its children already exist,
    // because pugixml keeps attributes and children apart. POKKOL has to be among them: readScheme
    // ignores all the others when it is absent.
    setAttr(e, "POKKOL", z.POKKOL);
    setAttr(e, "POKKOL_PRO", z.POKKOL_PRO);
    setAttr(e, "POKPOT_CO", z.POKPOT_CO);
    setAttr(e, "POKPRZOD_CO", z.POKPRZOD_CO);
    setAttr(e, "POKKOL_POT", colourList(z.POKKOL_POT));
    setAttr(e, "POKKOL_PRZ", colourList(z.POKKOL_PRZ));
    setAttr(e, "KolorSchPotomek", z.KolorSchPotomek);
    setAttr(e, "KolorSchPrzodek", z.KolorSchPrzodek);
    setAttr(e, "KolorSchWspolmalzonek", z.KolorSchWspolmalzonek);
}

QByteArray documentBytes(const QList<ZestawParametrow*>& lista, int ostatnieId)
{
    AttributeCatalog klucze;
    // Filled once and shared by all sets, so each set writes its keys in the same order, that of
    // the table.
    KatalogKluczyZestawu(klucze, true);

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(RootName);
    setAttr(root, "ID", ostatnieId);
    pugi::xml_node zestawy = root.append_child("Zestawy");
    for (const ZestawParametrow* z : lista) {
        // Null entries in the list are passed over and leave no trace in the file.
        if (z)
            writeSet(zestawy, *z, klucze);
    }
    std::ostringstream out;
    // Raw format adds no line breaks or indentation. The reader keeps whitespace-only text, so
    // indentation would come back as extra text nodes.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// ---- reading ---------------------------------------------------------------------------------

// The text of a key element; false for an element without text, which
// counts as absent.
bool keyText(const pugi::xml_node& element, QString* text)
{
    // The test is for a missing text node, not for blank content: a single blank is a value. *text
    // is left untouched when the result is false.
    const pugi::xml_text t = element.text();
    if (t.empty())
        return false;
    *text = Text(t.get());
    return true;
}

// Older files marked the deceased with "TypZ", whose values the marks of
// "TypWZ" replaced.
QString typZToTypWZ(const QString& typZ)
{
    // The position is the old value and the entry is the new one: "2" becomes "1" and "4" becomes
    // "2". Any text other than the plain digits 0 to 6, such as "9", becomes "3".
    static const char* const mapped[] = {"0", "3", "1", "1", "2", "2", "3"};
    for (int i = 0; i < 7; ++i) {
        if (typZ == QString::number(i))
            return QString::fromLatin1(mapped[i]);
    }
    return QStringLiteral("3");
}

// The shipped sets carry both names of each; the one of the interface
// language is shown.
QString nazwaZestawu(const ZestawParametrow& z, const QString& nazwa)
{
    // Without loaded texts the English names are used.
    const bool pl = gTeksty && gTeksty->KodJezyka == QStringLiteral("PL");
    // The id decides here and the stored name is ignored, so z.ID must be set before the keys are
    // read.
    if (z.ID == -1)
        return pl ? QStringLiteral("Domyślny") : QStringLiteral("Default");
    if (nazwa == QStringLiteral("Prosty") || nazwa == QStringLiteral("Simple"))
        return pl ? QStringLiteral("Prosty") : QStringLiteral("Simple");
    if (nazwa == QStringLiteral("Klasyczny") || nazwa == QStringLiteral("Classic"))
        return pl ? QStringLiteral("Klasyczny") : QStringLiteral("Classic");
    return nazwa;
}

void readKeys(ZestawParametrow& z, const pugi::xml_node& e, const AttributeCatalog& klucze)
{
    // One old switch stands for two newer ones. It is applied before the loop so that "PokazTytul"
    // and "PokazPrzyrostek", when the file has them, override it. Only the exact text "1" turns it
    // on.
    if (const pugi::xml_node pokazT = e.child("PokazT")) {
        const bool on = Text(pokazT.text().get()) == QStringLiteral("1");
        z.PokazTytul = on;
        z.PokazPrzyrostek = on;
    }
    // Keys are taken in table order, whatever their order in the file, and some depend on that. An
    // unreadable "ZwiazkiKolor2" takes the value of ZwiazkiKolor1, which must be in place by then,
    // and "TylkoRok" may set datyOpisuZwiazku to 2 before "_datyOpisuZwiazku" gets its turn to
    // replace it.
    for (int i = 0; i < klucze.Count(); ++i) {
        const int id = klucze.Id(i);
        const QByteArray name = klucze.Name(i).toUtf8();
        pugi::xml_node element = e.child(name.constData());
        bool staraNazwa = false;
        // The old element is looked up only when "TypWZ" is missing altogether; an empty "TypWZ"
        // is passed over and "TypZ" is not consulted.
        if (!element && id == IdKluczaTypWZ) {
            element = e.child("TypZ");
            staraNazwa = true;
        }
        QString value;
        if (!element || !keyText(element, &value))
            continue;
        if (id == IdKluczaNazwa)
            value = nazwaZestawu(z, value);
        // Only a value that came from "TypZ" is mapped, because the same digits mean something
        // else under "TypWZ".
        if (staraNazwa)
            value = typZToTypWZ(value);
        // The description-line keys follow "Tytul" in the table, so they fill the lines after the
        // reset below. Placed before it, their values would be wiped.
        UstawKluczZestawu(z, id, value);
        // The lines of a stored set are exactly the stored ones: what the
        // file leaves out of them stays empty.
        if (id == IdKluczaTytul)
            z.ResetLinieOpisu();
    }
}

void readScheme(ZestawParametrow& z, const pugi::xml_node& e)
{
    // POKKOL stands for the whole scheme: without it every scheme field keeps its constructed
    // value, even if other scheme attributes are present.
    const pugi::xml_attribute pokkol = e.attribute("POKKOL");
    if (!pokkol)
        return;
    z.POKKOL = RequireInt(e, "POKKOL", pokkol.value());
    // A missing attribute leaves the field alone, while one that is present but not a whole number
    // makes RequireInt throw, which ends the read of the file.
    const auto number = [&e](const char* name, int& field) {
        if (const pugi::xml_attribute a = e.attribute(name))
            field = RequireInt(e, name, a.value());
    };
    const auto colours = [&e](const char* name, std::array<int, ZestawParametrow::LiczbaKolorowPokolen>& field) {
        const pugi::xml_attribute a = e.attribute(name);
        if (!a)
            return;
        const IdList ids = RequireIdList(e, name, a.value());
        // A list of any other length is dropped as a whole, so the field never mixes stored and
        // default colours.
        if (ids.size() != ZestawParametrow::LiczbaKolorowPokolen)
            return;
        for (int i = 0; i < ids.size(); ++i)
            field[static_cast<size_t>(i)] = ids[i];
    };
    number("POKKOL_PRO", z.POKKOL_PRO);
    number("POKPOT_CO", z.POKPOT_CO);
    number("POKPRZOD_CO", z.POKPRZOD_CO);
    colours("POKKOL_POT", z.POKKOL_POT);
    colours("POKKOL_PRZ", z.POKKOL_PRZ);
    number("KolorSchPotomek", z.KolorSchPotomek);
    number("KolorSchPrzodek", z.KolorSchPrzodek);
    number("KolorSchWspolmalzonek", z.KolorSchWspolmalzonek);
}

void readStyle(TUstawieniaElementu& s, const pugi::xml_node& e)
{
    // Absent attributes keep the style's constructed value, apart from the three handled after the
    // loops.
    const auto number = [&e, &s](const StyleNumber& n) {
        if (const pugi::xml_attribute a = e.attribute(n.name))
            s.*n.field = RequireInt(e, n.name, a.value());
    };
    for (const StyleNumber& n : TitleNumbers)
        number(n);
    if (const pugi::xml_attribute a = e.attribute("TytulCzcionka"))
        s.TytulCzcionka = Text(a.value());
    for (const StyleNumber& n : TitleStyleNumbers)
        number(n);
    if (const pugi::xml_attribute a = e.attribute("ElementCzcionka"))
        s.ElementCzcionka = Text(a.value());
    for (const StyleNumber& n : ElementNumbers)
        number(n);

    // Files without these attributes get fixed values instead of the constructed ones of the
    // style.
    if (!e.attribute("OpisKolorTo"))
        s.OpisKolorTo = 0xFFFFFF;
    if (!e.attribute("OpisKolorGradientTyp"))
        s.OpisKolorGradientTyp = 1;
    // Takes the colour from OpisKolorCien, so it must come after the loop that reads that field.
    // With OpisKolorCien 0x808080 and no border attribute, the border becomes 0x808080 too.
    if (!e.attribute("OpisKolorRamkaBorder"))
        s.OpisKolorRamkaBorder = s.OpisKolorCien;
    // The picture frame of older versions is no longer offered.
    if (s.KsztaltRamkiElementu == 2)
        s.KsztaltRamkiElementu = 0;
}

void readStyles(ZestawParametrow& z, const pugi::xml_node& e)
{
    const pugi::xml_node ustawienia = e.child("Ustawienia");
    if (!ustawienia)
        return;
    for (pugi::xml_node s = ustawienia.child("Ustawienie"); s; s = s.next_sibling("Ustawienie")) {
        const pugi::xml_attribute idAttr = s.attribute("ID");
        if (!idAttr)
            continue;
        // An ID that is no number fails the whole read, whereas a number outside the range of
        // Ustawienia only skips that element. Styles that the file does not mention keep their
        // constructed values.
        const int id = RequireInt(s, "ID", idAttr.value());
        if (id >= 0 && id < static_cast<int>(z.Ustawienia.size()))
            readStyle(z.Ustawienia[static_cast<size_t>(id)], s);
    }
}

// Sets of the first layout had no box style of their own for union
// descriptions; they get the look the union description has had since.
void upgradeStyleOpisuZwiazku(ZestawParametrow& z)
{
    // Position of the union description's style in Ustawienia; a shorter list is left as it is.
    constexpr size_t OpisZwiazku = 5;
    if (z.Ustawienia.size() <= OpisZwiazku)
        return;
    // The shape follows the person boxes of the same set as just read: if style 0 or style 2 has
    // shape 1, this one gets 1, otherwise 0. Fields not assigned below keep what readStyles gave
    // them.
    const bool zaokraglone = z.Ustawienia[0].KsztaltRamkiElementu == 1 || z.Ustawienia[2].KsztaltRamkiElementu == 1;
    TUstawieniaElementu& s = z.Ustawienia[OpisZwiazku];
    s.OpisKolor = 0xFFFFFF;
    s.OpisKolorTo = 0xE4E4E4;
    s.OpisKolorGradientTyp = 1;
    s.OpisKolorCien = 0x808080;
    s.TytulCzcionkaKolor = 0;
    s.TytulCzcionka = QStringLiteral("Tahoma");
    s.KsztaltRamkiElementu = zaokraglone ? 1 : 0;
}

std::unique_ptr<ZestawParametrow> readSet(const pugi::xml_node& e, const AttributeCatalog& klucze)
{
    // Held by a unique_ptr so that a half-read set is freed when one of the readers throws; the
    // list takes ownership only of a finished set.
    auto z = std::make_unique<ZestawParametrow>();
    // Comes before readKeys, whose naming rule looks at the id.
    z->ID = RequireInt(e, "ID", e.attribute("ID").value());
    // A set without "Wersja" counts as version 0, the layout that needs the upgrade.
    int wersja = 0;
    if (const pugi::xml_attribute a = e.attribute("Wersja"))
        wersja = RequireInt(e, "Wersja", a.value());
    readKeys(*z, e, klucze);
    readScheme(*z, e);
    readStyles(*z, e);
    // Must follow readStyles: the upgrade looks at the shapes read from the file, and earlier its
    // own values could be overwritten by them.
    if (wersja == 0)
        upgradeStyleOpisuZwiazku(*z);
    return z;
}

bool loadDocument(const QString& plik, pugi::xml_document& doc)
{
    QFile file(plik);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so the error state is checked to keep a
    // partly read file from being parsed.
    if (file.error() != QFileDevice::NoError)
        return false;
    // Whitespace-only texts are values here (a separator of one blank).
    const pugi::xml_parse_result result = doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                                                          pugi::parse_default | pugi::parse_ws_pcdata);
    return static_cast<bool>(result);
}

} // namespace

void ClearZestawyParametrow(QList<ZestawParametrow*>& lista)
{
    // Each pointer leaves the list before its set is deleted, so the list never holds a freed set.
    while (!lista.isEmpty())
        delete lista.takeFirst();
}

void DodajDomyslnyZestawParametrow(QList<ZestawParametrow*>& lista)
{
    lista.append(new ZestawParametrow);
}

bool WczytajZestawy(const QString& plik, QList<ZestawParametrow*>& lista, int& ostatnieId,
                    const QString& folderProgramu)
{
    if (!FileExistsEx(plik)) {
        // Only a folder that was passed in has its trailing slash ensured here, as the file name
        // is appended directly.
        const QString folder = folderProgramu.isEmpty() ? ProgramFolder() : IncludeTrailingSlash(folderProgramu);
        const QString dostarczony = folder + QStringLiteral("zestawy.xml");
        // The outcome of the copy is not tested: if the file is still missing, loadDocument fails
        // below and the result is false.
        if (FileExistsEx(dostarczony))
            CopyFileTo(dostarczony, plik, true);
    }

    // Happens before anything can fail, so after a false result the list holds no set from before
    // the call.
    ClearZestawyParametrow(lista);
    ostatnieId = StartoweOstatnieId;

    try {
        pugi::xml_document doc;
        if (!loadDocument(plik, doc))
            return false;
        const pugi::xml_node root = doc.child(RootName);
        if (!root)
            return false;
        if (const pugi::xml_attribute id = root.attribute("ID"))
            ostatnieId = RequireInt(root, "ID", id.value());
        const pugi::xml_node zestawy = root.child("Zestawy");
        // A root without "Zestawy" is a complete read of an empty list, and the last id has
        // already been taken over.
        if (!zestawy)
            return true;

        AttributeCatalog klucze;
        KatalogKluczyZestawu(klucze, true);
        for (pugi::xml_node e = zestawy.first_child(); e; e = e.next_sibling()) {
            // Siblings of all kinds are walked, including text nodes kept by the whitespace
            // option, so the node type is checked first. A "Zestaw" without "ID" is skipped rather
            // than treated as an error.
            if (e.type() != pugi::node_element || std::strcmp(e.name(), "Zestaw") != 0 || !e.attribute("ID"))
                continue;
            lista.append(readSet(e, klucze).release());
        }
        return true;
    } catch (const datafile::ReadFailure&) {
        // Sets appended before the failing one stay in the list and are owned by it.
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool ZapiszZestawy(const QString& plik, const QList<ZestawParametrow*>& lista, int ostatnieId, QString* blad)
{
    QByteArray bytes;
    try {
        // Everything that can run out of memory while building the document happens here, before
        // the file is opened for writing.
        bytes = documentBytes(lista, ostatnieId);
    } catch (const std::bad_alloc&) {
        if (blad)
            *blad = QStringLiteral("Not enough memory to write the file.");
        return false;
    }
    return WriteFileAtomically(plik, bytes, blad);
}

namespace {

// The program-wide list owns its sets like every other list; they are freed
// at the program's end. The guard is made at the first read, so after the list
// itself, and so goes before it.
void freeProgramSetsAtEnd()
{
    // A function-local static is made once, so further calls add nothing and the sets are freed a
    // single time.
    static const struct Guard
    {
        ~Guard() { ClearZestawyParametrow(ListaZestawowParametrow); }
    } guard;
    (void)guard;
}

} // namespace

bool WczytajZestawyProgramu(const QString& plik, const QString& folderProgramu)
{
    freeProgramSetsAtEnd();
    const bool ok = WczytajZestawy(plik, ListaZestawowParametrow, OstatnieIdZestawu, folderProgramu);
    // Tests the list, not the result: a failed read that still delivered some sets gets no default
    // added, while a successful read of a file without sets does.
    if (ListaZestawowParametrow.isEmpty())
        DodajDomyslnyZestawParametrow(ListaZestawowParametrow);
    return ok;
}

bool ZapiszZestawyProgramu(const QString& plik, QString* blad)
{
    // A default set in the list is saved like any other; its id -1 makes nazwaZestawu name it in
    // the interface language at the next read.
    return ZapiszZestawy(plik, ListaZestawowParametrow, OstatnieIdZestawu, blad);
}
