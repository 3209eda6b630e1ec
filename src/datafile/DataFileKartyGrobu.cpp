// The grave-card collection of the database file: "KartyG" with one "KartaG" per card.

#include "datafile/DataFileCollections.h"
#include "model/KVBaza.h"

#include <cstring>
#include <memory>

namespace datafile {

namespace {

// Loads and saves the grave cards. Both directions share the attribute catalogue built here on
// first use, while the card's id and its two id lists are handled by name. A card read is handed
// over to the database only once all its values have converted.
const CatalogueNames& kartaNames()
{
    static const CatalogueNames names = [] {
        AttributeCatalog catalogue;
        TKartaGrobu::FillAttributeCatalog(catalogue, true);
        return CatalogueNames(catalogue);
    }();
    return names;
}

} // namespace

void ReadKartyGrobu(ReadContext& ctx, const pugi::xml_node& collection)
{
    const CatalogueNames& names = kartaNames();
    CatalogueReader catalogue(names, ctx.licznikZmian);
    KVBaza& baza = ctx.baza;
    const int n = ctx.ProgressCount(collection);
    ctx.Progress(8, 0, n);
    int i = 0;
    for (const pugi::xml_node& child : collection.children()) {
        ctx.Progress(8, ++i, n);
        if (std::strcmp(child.name(), "KartaG") != 0)
            continue;
        const pugi::xml_attribute idAttribute = child.attribute("ID");
        if (!idAttribute)
            continue;
        // Held here until the release below, so a value that ends the load by throwing also frees
        // the half-read card.
        auto karta = std::make_unique<TKartaGrobu>();
        karta->ID = RequireInt(child, "ID", idAttribute.value());
        ctx.NoteId(karta->ID);
        ElementAttributes& attributes = ctx.attributes;
        // The buffer is shared between cards and the first attribute of a name counts, so without
        // this a card would take the previous card's lists.
        attributes.Clear();
        catalogue.Read(child, *karta, attributes);
        if (const char* v = attributes.Plain("Zdjecia"))
            karta->Zdjecia = RequireIdList(child, "Zdjecia", v);
        if (const char* v = attributes.Plain("Dotyczy"))
            karta->Osoby = RequireIdList(child, "Dotyczy", v);
        baza.AddKartaGrobu(karta.release());
    }
}

void WriteKartyGrobu(WriteContext& ctx, pugi::xml_node& collection)
{
    const CatalogueNames& names = kartaNames();
    for (const auto& karta : ctx.baza.KartyGrobow) {
        pugi::xml_node el = collection.append_child("KartaG");
        SetAttr(el, "ID", karta->ID);
        if (ctx.exportMode) {
            // Photo 12 with a path ending in ".jpg" gives "12.jpg"; when no photo is found the
            // attribute is left out.
            if (const TZdjecie* z = ctx.FindZdjecie(karta->IdDomyslne))
                SetAttr(el, "ZdjecieDom", QString::number(z->ID) + PathExtension(z->GetFilePath(false)));
        }
        // Outlives the lambda, since the reference it returns may refer to this string.
        QString scratch;
        WriteCatalogue(el, names, [&karta, &scratch](int position, int) -> const QString& {
            return karta->GetAttributeTextAt(position, scratch);
        });
        SetAttr(el, "Zdjecia", IdListToCommaText(karta->Zdjecia, true));
        SetAttr(el, "Dotyczy", IdListToCommaText(karta->Osoby, true));
    }
}

} // namespace datafile
