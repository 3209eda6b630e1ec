// The tree-view collection of the database file: "Widoki" with one "Widok" per saved view.

#include "datafile/DataFileCollections.h"
#include "model/KVBaza.h"

#include <cstring>
#include <memory>
#include <utility>

namespace datafile {

void ReadWidoki(ReadContext& ctx, const pugi::xml_node& collection)
{
    KVBaza& baza = ctx.baza;
    const int n = ctx.ProgressCount(collection);
    ctx.Progress(6, 0, n);
    int i = 0;
    QList<std::pair<QString, QString>> parametry;
    for (const pugi::xml_node& child : collection.children()) {
        ctx.Progress(6, ++i, n);
        if (std::strcmp(child.name(), "Widok") != 0)
            continue;
        const pugi::xml_attribute idAttribute = child.attribute("ID");
        if (!idAttribute)
            continue;
        auto widok = std::make_unique<TWidok>();
        // The id stands as read, also above the root's counter (the counter
        // is raised after the load): the parameter sets and the website
        // refer to views by id.
        widok->ID = RequireInt(child, "ID", idAttribute.value());
        ctx.NoteId(widok->ID);
        parametry.clear();
        for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
            if (std::strcmp(a.name(), "ID") != 0)
                parametry.append({Text(a.name()), Text(a.value())});
        }
        widok->LoadStoredParametry(parametry);
        baza.Widoki.Append(widok.release());
    }
}

void WriteWidoki(WriteContext& ctx, pugi::xml_node& collection)
{
    for (const auto& widok : ctx.baza.Widoki) {
        pugi::xml_node el = collection.append_child("Widok");
        SetAttr(el, "ID", widok->ID);
        const auto parametry = widok->StoredParametry();
        for (const auto& [nazwa, tekst] : parametry)
            SetAttr(el, nazwa.toUtf8().constData(), tekst);
    }
}

} // namespace datafile
