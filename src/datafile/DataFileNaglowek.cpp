// Ormaweb's reading of a data file's header and saved tree views, long
// before the whole file is loaded: the family filter and the tree groups
// need nothing more.

#include "datafile/DataFileIo.h"
#include "datafile/TDM.h"
#include "foundation/Utilities.h"
#include "model/IdLists.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"

#include <cstring>
#include <memory>
#include <optional>

namespace {

// A whole number as the attribute gives it (blanks round it allowed), or none.
std::optional<int> WholeNumber(const char* text)
{
    bool ok = false;
    const int value = QString::fromUtf8(text).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

bool TDM::WczytajNaglowekBazy(KVBaza& baza, const QString& plik)
{
    struct Loading
    {
        bool& flag;
        explicit Loading(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~Loading() { flag = false; }
    } loading(baza.Wczytywanie);

    LastError.clear();
    if (!ParseFile(plik, false))
        return false;
    struct Release
    {
        TDM& dm;
        ~Release() { dm.ReleaseDocument(); }
    } release{*this};

    pugi::xml_node root = XMLDocument.child("BazaKV8");
    if (!root)
        root = XMLDocument.child("BazaKVKorvex");
    if (!root)
        return false;

    const auto text = [](const pugi::xml_attribute& a) { return QString::fromUtf8(a.value()); };
    baza.ID = 11000;
    if (const pugi::xml_attribute a = root.attribute("ID")) {
        if (const std::optional<int> id = WholeNumber(a.value()))
            baza.ID = *id;
    }
    static const std::pair<const char*, QString KVBaza::*> header[] = {
        {"Nazwa", &KVBaza::Nazwa}, {"Autor", &KVBaza::Autor}, {"Kontakt", &KVBaza::Kontakt},
        {"Uwagi", &KVBaza::Uwagi}, {"Data", &KVBaza::Data},   {"NazwaBackup", &KVBaza::NazwaBackup},
    };
    for (const auto& h : header) {
        if (const pugi::xml_attribute a = root.attribute(h.first))
            baza.*h.second = text(a);
    }
    // Present but empty stays empty: only a file without the attribute gets
    // an identifier of its own.
    if (const pugi::xml_attribute a = root.attribute("GUID"))
        baza.GUID = text(a);
    else
        baza.GUID = NewGuidText(false);
    if (const pugi::xml_attribute a = root.attribute("Rodziny")) {
        baza.Rodziny.Clear();
        for (const QString& name : SplitCommaText(text(a)))
            baza.Rodziny.Add(name);
    }

    const pugi::xml_node widoki = root.child("Widoki");
    QList<std::pair<QString, QString>> parametry;
    for (const pugi::xml_node& child : widoki.children()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), "Widok") != 0)
            continue;
        const pugi::xml_attribute idAttribute = child.attribute("ID");
        if (!idAttribute)
            continue;
        const std::optional<int> id = WholeNumber(idAttribute.value());
        // -100 is the working view Ormadesk keeps among the saved ones.
        if (!id || *id == -100)
            continue;
        auto widok = std::make_unique<TWidok>();
        widok->ID = *id > baza.ID ? baza.NextId() : *id;
        parametry.clear();
        for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
            if (std::strcmp(a.name(), "ID") != 0)
                parametry.append({QString::fromUtf8(a.name()), text(a)});
        }
        widok->LoadStoredParametry(parametry);
        baza.Widoki.Append(widok.release());
    }
    return true;
}
