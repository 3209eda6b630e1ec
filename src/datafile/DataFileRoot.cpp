// The root element of the database file with the header, the database
// comments, the family history and the monograph registry.

#include "datafile/CommaText.h"
#include "datafile/DataFileCollections.h"
#include "datafile/MonografiaFields.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"

#include <cstring>

namespace datafile {

namespace {

// The header texts the root carries, each read when present and always written.
struct HeaderText
{
    const char* attribute;
    QString KVBaza::*field;
};

} // namespace

UserFieldNames ReadRoot(ReadContext& ctx, const pugi::xml_node& root)
{
    KVBaza& baza = ctx.baza;
    ElementAttributes& attributes = ctx.attributes;
    attributes.Clear();
    for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute())
        attributes.Collect(a);
    attributes.Finish();

    UserFieldNames names;
    if (attributes.Plain("UserAtr")) {
        ctx.currentFile = true;
        names.present = true;
        static constexpr const char* pola[4] = {"Pole1", "Pole2", "Pole3", "Pole4"};
        for (int n = 0; n < 4; ++n) {
            if (const char* v = attributes.Plain(pola[n]))
                names.names[n] = Text(v);
        }
    }

    static const HeaderText header[] = {
        {"Nazwa", &KVBaza::Nazwa}, {"Autor", &KVBaza::Autor}, {"Kontakt", &KVBaza::Kontakt},
        {"Uwagi", &KVBaza::Uwagi}, {"Data", &KVBaza::Data},   {"NazwaBackup", &KVBaza::NazwaBackup},
        {"GUID", &KVBaza::GUID},
    };
    for (const HeaderText& h : header) {
        if (const char* v = attributes.Plain(h.attribute))
            baza.*h.field = Text(v);
    }
    if (TrimBlanksAndControls(baza.GUID).isEmpty())
        baza.GUID = NewGuidText(false);

    if (const char* v = attributes.Plain("Rodziny")) {
        baza.Rodziny.Clear();
        for (const QString& name : SplitCommaText(Text(v)))
            baza.Rodziny.Add(name);
    }

    if (const char* v = attributes.Plain("MonografiePrywatne")) {
        baza.MonografiePrywatne.clear();
        for (int id : RequireIdList(root, "MonografiePrywatne", v)) {
            if (!baza.MonografiePrywatne.contains(id))
                baza.MonografiePrywatne.append(id);
        }
    }

    ReadComments(baza.Komentarze, root, attributes);
    return names;
}

void WriteRoot(WriteContext& ctx, pugi::xml_node& root)
{
    const KVBaza& baza = ctx.baza;
    SetAttr(root, "ID", baza.ID);
    SetAttr(root, "Wersja", 2);
    SetAttr(root, "Nazwa", baza.Nazwa);
    SetAttr(root, "Autor", baza.Autor);
    SetAttr(root, "Kontakt", baza.Kontakt);
    SetAttr(root, "Uwagi", baza.Uwagi);
    SetAttr(root, "Rodziny", ListToCommaText(baza.Rodziny.Items()));
    SetAttr(root, "NazwaBackup", baza.NazwaBackup);
    if (baza.ToDoListOldVersionLoaded)
        SetAttr(root, "ToDoListOldVersionLoaded", 1);
    SetAttr(root, "UserAtr", QStringLiteral("Yes"));
    // A database read from a file keeps that file's names; any other (the
    // program's open one among them) is written with the program's.
    const QString* program[4] = {&UstawieniaGlobalne::Pole1, &UstawieniaGlobalne::Pole2, &UstawieniaGlobalne::Pole3,
                                 &UstawieniaGlobalne::Pole4};
    static constexpr const char* pola[4] = {"Pole1", "Pole2", "Pole3", "Pole4"};
    for (int n = 0; n < 4; ++n)
        SetAttr(root, pola[n], baza.NazwyPol.present ? baza.NazwyPol.names[n] : *program[n]);
    SetAttr(root, "GUID", baza.GUID);
    WriteComments(root, baza.Komentarze);
}

// ---- family history ----------------------------------------------------------------------

void ReadHistoria(ReadContext& ctx, const pugi::xml_node& collection)
{
    ElementAttributes& attributes = ctx.attributes;
    attributes.Clear();
    for (pugi::xml_attribute a = collection.first_attribute(); a; a = a.next_attribute())
        attributes.Collect(a);
    attributes.Finish();
    // The ids are not checked against the events: a history id that names no
    // event stays in the list.
    ctx.baza.Historia.append(ReadCountedList(collection, attributes, "ZDA", false));
}

void WriteHistoria(WriteContext& ctx, pugi::xml_node& collection)
{
    WriteCountedList(collection, "ZDA", ctx.baza.Historia);
}

// ---- monograph registry -----------------------------------------------------------------

void ReadMonografie(ReadContext& ctx, const pugi::xml_node& collection)
{
    KVBaza& baza = ctx.baza;
    baza.JestSekcjaMonografii = true;
    for (const pugi::xml_node& child : collection.children()) {
        if (std::strcmp(child.name(), "Monografia") != 0)
            continue;
        // An entry read from an element that lacks a number keeps the value
        // of a new entry.
        MonografiaData m;
        if (const pugi::xml_attribute a = child.attribute("ID"))
            m.ID = RequireInt(child, "ID", a.value());
        if (const pugi::xml_attribute a = child.attribute("DOTYCZY"))
            m.Dotyczy = RequireInt(child, "DOTYCZY", a.value());
        if (const pugi::xml_attribute a = child.attribute("PRIVATE"))
            m.Prywatne = RequireInt(child, "PRIVATE", a.value());
        if (const pugi::xml_attribute a = child.attribute("HASH"))
            m.Hash = Text(a.value());
        // Straight into the registry: reading marks nothing as changed.
        baza.Monografie.append(MakeMonografia(m));
    }
}

void WriteMonografie(WriteContext& ctx, pugi::xml_node& collection)
{
    const KVBaza& baza = ctx.baza;
    for (const TMonografia& entry : baza.Monografie) {
        const MonografiaData m = GetMonografiaData(entry);
        pugi::xml_node el = collection.append_child("Monografia");
        SetAttr(el, "ID", m.ID);
        SetAttr(el, "DOTYCZY", m.Dotyczy);
        SetAttr(el, "PRIVATE", m.Prywatne);
        SetAttr(el, "HASH", m.Hash);
    }
    SetAttr(collection, "Liczba", static_cast<int>(baza.Monografie.size()));
}

} // namespace datafile
