// The group-photo collection of the database file: "ZdjeciaGrupowe" with one
// "ZdjecieGrupowe" per photo, each holding its markers under "Znaczniki".
// Every attribute has a fixed name and is written also when empty.

#include "datafile/DataFileCollections.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"

#include <cstring>
#include <memory>

namespace datafile {

namespace {

void readText(const pugi::xml_node& element, const char* name, QString& field)
{
    if (const pugi::xml_attribute a = element.attribute(name))
        field = Text(a.value());
}

void readInt(const pugi::xml_node& element, const char* name, int& field)
{
    if (const pugi::xml_attribute a = element.attribute(name))
        field = RequireInt(element, name, a.value());
}

// One marker of the photo. Older files kept only the centre of the box.
ZG_Element readMarker(const pugi::xml_node& element, LegacyMarkerGeometry& legacy)
{
    ZG_Element m;
    readText(element, "Tytul", m.Tytul);
    readInt(element, "IdOsoby", m.IdOsoby);
    readInt(element, "X", m.X2);
    readInt(element, "Y", m.Y2);
    readText(element, "Opis", m.Opis);
    readText(element, "Kod", m.Kod);
    const pugi::xml_attribute ver = element.attribute("VER");
    if (ver && std::strcmp(ver.value(), "VER2") == 0) {
        readInt(element, "X2", m.X2);
        readInt(element, "Y2", m.Y2);
        readInt(element, "W", m.W);
        readInt(element, "H", m.H);
        readInt(element, "AttachTo", m.AttachTo);
        readInt(element, "AttachAlign", m.AttachAlign);
    } else {
        legacy.Apply(m);
    }
    return m;
}

} // namespace

void ReadZdjeciaGrupowe(ReadContext& ctx, const pugi::xml_node& collection)
{
    KVBaza& baza = ctx.baza;
    const bool viewer = EditionName() == QLatin1String("KVVIEW");
    const int n = ctx.ProgressCount(collection);
    ctx.Progress(5, 0, n);
    int i = 0;
    for (const pugi::xml_node& child : collection.children()) {
        ctx.Progress(5, ++i, n);
        if (std::strcmp(child.name(), "ZdjecieGrupowe") != 0)
            continue;
        const pugi::xml_attribute idAttribute = child.attribute("ID");
        if (!idAttribute)
            continue;
        auto z = std::make_unique<ZG_Zdjecie>();
        z->ID = RequireInt(child, "ID", idAttribute.value());
        ctx.NoteId(z->ID);
        readText(child, "Nazwa", z->Nazwa);
        readText(child, "Rodzina", z->Rodzina);
        readText(child, "Kategoria", z->Kategoria);
        if (const pugi::xml_attribute a = child.attribute("Plik"))
            z->SetPlik(Text(a.value()));
        readText(child, "Hash", z->Hash);
        // Absolute paths stay as they are; only relative ones lie below
        // the viewer's folder.
        if (viewer)
            z->ApplyViewerPath(ProgramFolder());
        readInt(child, "Prywatne", z->Prywatne);
        readText(child, "Opis", z->Opis);
        readInt(child, "Szerokosc", z->Szerokosc);
        readInt(child, "Wysokosc", z->Wysokosc);
        if (const pugi::xml_attribute a = child.attribute("Data"))
            z->Data.FromStoredText(Text(a.value()));
        readInt(child, "SzerokoscEksport", z->SzerokoscEksport);
        readInt(child, "KolorLinii", z->KolorLinii);
        if (const pugi::xml_node znaczniki = child.child("Znaczniki")) {
            LegacyMarkerGeometry legacy(*z);
            for (const pugi::xml_node& m : znaczniki.children()) {
                if (m.type() == pugi::node_element)
                    z->AddElement(readMarker(m, legacy));
            }
        }
        renumberMarkers(*z);
        baza.AddZdjecieGrupowe(z.release());
    }
}

void WriteZdjeciaGrupowe(WriteContext& ctx, pugi::xml_node& collection)
{
    for (const auto& zdjecie : ctx.baza.ZdjeciaGrupowe) {
        const ZG_Zdjecie& z = *zdjecie;
        pugi::xml_node el = collection.append_child("ZdjecieGrupowe");
        SetAttr(el, "ID", z.ID);
        SetAttr(el, "Nazwa", z.Nazwa);
        SetAttr(el, "Rodzina", z.Rodzina);
        SetAttr(el, "Kategoria", z.Kategoria);
        QString plik = z.GetPlik(true);
        if (ctx.relinkMode && !z.NowyPlik.isEmpty())
            plik = z.NowyPlik;
        else if (ctx.exportMode)
            plik = QString::number(z.ID) + PathExtension(plik);
        SetAttr(el, "Plik", plik);
        SetAttr(el, "Hash", z.Hash);
        SetAttr(el, "Prywatne", z.Prywatne);
        SetAttr(el, "Opis", z.Opis);
        SetAttr(el, "Szerokosc", z.Szerokosc);
        SetAttr(el, "Wysokosc", z.Wysokosc);
        SetAttr(el, "SzerokoscEksport", z.SzerokoscEksport);
        SetAttr(el, "KolorLinii", z.KolorLinii);
        SetAttr(el, "Data", z.Data.ToStoredText());
        if (z.Znaczniki.isEmpty())
            continue;
        pugi::xml_node znaczniki = el.append_child("Znaczniki");
        for (const ZG_Element& m : z.Znaczniki) {
            pugi::xml_node e = znaczniki.append_child("Znacznik");
            SetAttr(e, "Tytul", m.Tytul);
            SetAttr(e, "IdOsoby", m.IdOsoby);
            SetAttr(e, "X2", m.X2);
            SetAttr(e, "Y2", m.Y2);
            SetAttr(e, "X", m.StoredCentreX());
            SetAttr(e, "Y", m.StoredCentreY());
            SetAttr(e, "VER", QStringLiteral("VER2"));
            SetAttr(e, "Opis", m.Opis);
            SetAttr(e, "W", m.W);
            SetAttr(e, "H", m.H);
            SetAttr(e, "AttachTo", m.AttachTo);
            SetAttr(e, "AttachAlign", m.AttachAlign);
            SetAttr(e, "Kod", m.Kod);
        }
    }
}

} // namespace datafile
