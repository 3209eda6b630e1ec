/*
 * Turns the records held by a GEDCOM reader into database records, and runs an import from the
 * check of the file to the closing message. importGedcomFile loads and checks the file, then
 * importGedcomFamilies has Converter build the new records in a scratch KVBaza and moves them into
 * the open one. Ids tie the steps together: the scratch database continues the numbering of the
 * open one, so references between records survive the move unchanged. The multimedia phase,
 * copyGedcomMediaFiles, is a separate call for afterwards and finds the new items by the first id
 * the import gave out. Values that were not taken, or taken in part, are gathered along the way
 * and listed as text.
 */
#include "gedcom/GedcomImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <memory>

#include "datafile/MediaFiles.h"
#include "datafile/RecordTextServices.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/FileHash.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/PictureHelpers.h"
#include "foundation/ValueParsers.h"
#include "gedcom/GedcomDate.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "platform/Folders.h"

namespace {

// Cuts white space, line breaks included, from the end only; leading blanks stay, so the
// indentation of a note's first line is kept.
QString trimRight(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// Appends a text to notes after a line break (none while the notes are
// empty); a blank text adds nothing.
void appendNote(QString& notatki, const QString& prefix, const QString& text)
{
    // The trimmed copy serves the test alone: the text is added with its own blanks. Leaving here
    // also keeps a prefix such as "Zgon: " from standing in the notes with nothing after it.
    if (text.trimmed().isEmpty())
        return;
    if (!notatki.isEmpty())
        notatki += QStringLiteral("\r\n");
    notatki += prefix + text;
}

// Accepts a picture by its file extension in any case, or by its declared form, which must match
// exactly. A file without a useful extension still counts when its form is "image/jpeg" or
// "image/png".
bool isDefaultPictureCandidate(const _Multimedia& m)
{
    const QString ext = QFileInfo(m.File).suffix().toUpper();
    static const QStringList exts = {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("JFIF"),
                                     QStringLiteral("PNG"), QStringLiteral("GIF"),  QStringLiteral("BMP")};
    return exts.contains(ext) || m.Form == QLatin1String("image/jpeg") || m.Form == QLatin1String("image/png");
}

// Gives the highest positive whole number among the texts, or 0 when there is none; texts that are
// not numbers are passed over. With "7", "A12" and "3" the result is 7, and since the converter
// increments before use, the first new record gets 8.
int maxNumeric(const QStringList& values)
{
    int m = 0;
    for (const QString& v : values) {
        int n = 0;
        if (tryParseInt32(v, &n) && n > m)
            m = n;
    }
    return m;
}

// Given names as the database keeps them: GEDCOM separates them by commas,
// and a comma with the blanks around it is one separator, a blank.
QString gedcomGivenNames(const QString& names)
{
    // Without a comma just the ends are trimmed; several blanks in a row inside the names stay as
    // they are.
    if (!names.contains(QLatin1Char(',')))
        return names.trimmed();
    QString out;
    out.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QChar c = names.at(i);
        if (c != QLatin1Char(',')) {
            out += c;
            continue;
        }
        // Blanks already written before the comma go first, then one is added and those after the
        // comma are skipped. "Jan , Maria" becomes "Jan Maria", and "Jan,,Maria" does too, because
        // the second comma removes the blank the first one left.
        while (!out.isEmpty() && out.back() == QLatin1Char(' '))
            out.chop(1);
        out += QLatin1Char(' ');
        while (i + 1 < names.size() && names.at(i + 1) == QLatin1Char(' '))
            ++i;
    }
    return out.trimmed();
}

// Builds the new records of one import in the scratch database. It holds references to the reader,
// the database, the options and the result, so these must outlive it. Ids are written back into
// the reader's sources and persons, and that is how later steps turn a GEDCOM reference into a
// database id.
class Converter
{
public:
    Converter(_Gedcom& g, KVBaza& scratch, const GedcomImportOptions& o, GedcomImportResult& r)
        : g(g),
          db(scratch),
          opt(o),
          res(r)
    {
        // When two records share an identifier the first one is kept, so a reference to a repeated
        // Xref leads to the earlier person. The index stores positions, not ids, as the ids do not
        // exist yet.
        for (int i = 0; i < g.Persons.size(); ++i)
            if (!g.Persons[i].Xref.isEmpty() && !personIndex.contains(g.Persons[i].Xref))
                personIndex.insert(g.Persons[i].Xref, i);
        for (int i = 0; i < g.Persons.size(); ++i)
            if (!g.Persons[i].AdoptionFamily.isEmpty() && !adoptedIndex.contains(g.Persons[i].AdoptionFamily))
                adoptedIndex.insert(g.Persons[i].AdoptionFamily, i);
    }

    // The two bases are the highest numbers already in use; the first new person and union get the
    // next one. The order of the loops matters: citations look up sources by id, and families look
    // up persons by id, so each must be in the database before it is referred to.
    void run(int userIdBase, int unionIdBase, double today)
    {
        nextUserId = userIdBase;
        nextUnionUserId = unionIdBase;
        dzis = today;
        teraz = DateTimeToDayNumber(Clock::Now());
        for (_SOURCE& s : g.Sources)
            importSource(s);
        for (int i = 0; i < g.Persons.size(); ++i) {
            TDaneOsoby* o = importPerson(i);
            db.AddOsoba(o);
            // findPersonId reads this id when the families are converted; without it no union
            // would find its spouses or children.
            g.Persons[i].Id = o->Id;
            ++res.Osoby;
            // Runs after importPerson has filled the notes, so the text of a citation without a
            // source record lands behind the person's own notes and the event notes.
            importCitations(g.Persons[i].Citations, o->Id, TZrodloOdwolanie::TypOsoba, o->Notatki, o->Odwolania);
        }
        for (const _Fam& f : g.Families)
            importFamily(f);
    }

private:
    _Gedcom& g;
    KVBaza& db;
    const GedcomImportOptions& opt;
    GedcomImportResult& res;
    // Positions in g.Persons by Xref. They hold as long as that list is neither reordered nor
    // shortened during the conversion.
    QHash<QString, int> personIndex;
    // Position of the first person that names a family as its adoption family, by the family's
    // Xref.
    QHash<QString, int> adoptedIndex;
    int nextUserId = 0;
    int nextUnionUserId = 0;
    double dzis = 0;
    double teraz = 0;

    // Translates a GEDCOM reference into the id of the converted person, or -1 when the reference
    // is empty or names no person record. Useful only once the person loop of run has given out
    // the ids.
    int findPersonId(const QString& xref) const
    {
        if (xref.isEmpty())
            return -1;
        const auto it = personIndex.constFind(xref);
        return it == personIndex.constEnd() ? -1 : g.Persons[*it].Id;
    }

    void importSource(_SOURCE& s)
    {
        auto* z = new TZrodlo;
        z->ID = db.NextId();
        z->Nazwa = s.Abbreviation;
        z->Tytul = s.Title;
        z->Autor = s.Author;
        z->Publikacja = s.Publication;
        z->Numer = s.CallNumber;
        z->Typ = s.MediaType;
        z->Tekst = trimRight(s.Text);
        // Writes the new id back into the reader's record; importCitations asks the reader for a
        // source's id and then looks that id up in the database.
        s.Id = z->ID;
        db.AddZrodlo(z);
        ++res.Zrodla;
    }

    // Makes an event record for each entry and ties it to its owner both ways: the event holds the
    // owner's kind and id, and the owner's list receives the event's id. Persons and unions share
    // this method and differ in the value of dotyczy.
    void addEvents(const QList<_event>& events, int dotyczy, int idDotyczy, RefIdList& lista)
    {
        for (const _event& e : events) {
            auto* z = new TZdarzenie;
            z->ID = db.NextId();
            z->Nazwa = e.Name;
            z->Opis = e.Note;
            // The event's own kind names the group when the file gives one; otherwise the GEDCOM
            // tag stands in for it.
            z->Grupa = e.Kind.isEmpty() ? e.Tag : e.Kind;
            z->Miejsce = e.Place;
            z->Data = GedcomDateToKVData(e.Date);
            z->Dotyczy = dotyczy;
            z->IDDotyczy = idDotyczy;
            db.AddZdarzenie(z);
            lista.append(z->ID);
            ++res.Zdarzenia;
        }
    }

    // Creates and counts an item but does not add it to the database: the caller still sets the
    // default-picture fields, then passes it to AddZdjecie and enters its id in the owner's list.
    TZdjecie* newItem(const QString& nazwa, const QString& plik, const QString& opis)
    {
        auto* z = new TZdjecie;
        z->ID = db.NextId();
        z->SetNazwa(nazwa);
        z->SetPlik(plik);
        z->Typ = TZdjecie::TypZdjecie;
        z->Opis = opis;
        ++res.Multimedia;
        return z;
    }

    void addMedia(const QList<_Multimedia>& media, RefId& domyslne, RefIdList& lista)
    {
        for (const _Multimedia& m : media) {
            TZdjecie* z = newItem(m.Title, m.File, trimRight(m.Note));
            // Only the first suitable picture becomes the default, since domyslne is no longer -1
            // afterwards. The caller must therefore set it to -1 before the call. With a PDF, a
            // JPG and a PNG in that order, the JPG is chosen.
            if (domyslne == -1 && isDefaultPictureCandidate(m)) {
                domyslne = z->ID;
                z->Prywatne = 10;
            }
            db.AddZdjecie(z);
            lista.append(z->ID);
        }
    }

    // Converts the citations of one owner. The owner's notes and list come in by reference,
    // because a citation ends up either as text in the notes or as a record whose id goes into the
    // list.
    void importCitations(const QList<_ODWOLANIE>& cits, int ownerId, int kind, QString& notatki, RefIdList& lista)
    {
        for (const _ODWOLANIE& c : cits) {
            const int idZrodla = g.IdZrodlaGedcom(c.Source);
            // No source record matches here, so there is nothing to link to: the source text and
            // the quoted text are kept as lines of the owner's notes instead of a citation record.
            if (idZrodla == -1) {
                appendNote(notatki, QString(), trimRight(c.Source));
                appendNote(notatki, QString(), trimRight(c.Text));
                continue;
            }
            TZrodlo* zrodlo = db.FindZrodlo(idZrodla);
            if (!zrodlo)
                continue;
            auto* o = new TZrodloOdwolanie;
            o->ID = db.NextId();
            o->IdObiektu = ownerId;
            o->TypObiektu = kind;
            o->IdZrodla = idZrodla;
            o->Strona = c.Page;
            o->Typ = c.Context;
            o->Wiarygodnosc = c.Quality;
            o->WpisData = GedcomDateToKVData(c.Date);
            o->WpisTekst = trimRight(c.Text);
            // The citation's id is entered on both sides, in the source and in the owner, so it
            // can be reached from either. Code that removes a citation has to take it out of both
            // lists.
            zrodlo->Odwolania.append(o->ID);
            lista.append(o->ID);
            db.AddOdwolanie(o);
            ++res.Odwolania;
        }
    }

    // Builds one person with its events and pictures and returns it; run adds it to the database
    // and converts its citations. The events and pictures are already in the database by then and
    // refer to the person by id alone.
    TDaneOsoby* importPerson(int index)
    {
        const _Osoba r = g.Persons[index];
        auto* o = new TDaneOsoby;
        if (opt.Oznacz)
            o->SelectColor = opt.KolorOznaczenia;
        o->Id = db.NextId();
        // The identifier is kept without its at signs, so "@I12@" is stored as "I12".
        res.IdImportu.insert(o->Id, QString(r.Xref).remove(QLatin1Char('@')));
        o->SetRareText(TDaneOsoby::PoleIdentyfikator, QString::number(++nextUserId));
        o->Datawstawienia = dzis;

        o->Nazwisko = r.Surname;
        o->Rodowe = r.MaidenName;
        const QString imiona = gedcomGivenNames(r.GivenNames);
        o->ImiePierwsze = imiona;
        // The text before the first blank is the first given name and all that follows is the
        // second. "Jan Maria Adam" gives "Jan" and "Maria Adam". The part after it is cut to 200
        // characters, counted with its leading blank.
        const int blank = int(imiona.indexOf(QLatin1Char(' ')));
        if (blank >= 0) {
            o->ImiePierwsze = imiona.left(blank).trimmed();
            o->ImieDrugie = imiona.mid(blank).left(200).trimmed();
        }
        // A married name takes the place of the surname, and the surname moves to the maiden name
        // unless the record gave one. Surname "Lis" with married name "Nowak" gives surname
        // "Nowak" and maiden name "Lis". The maiden name must be filled first, while the surname
        // of the record is still the one to keep.
        if (!r.MarriedName.isEmpty()) {
            if (o->Rodowe.isEmpty())
                o->Rodowe = r.Surname;
            o->Nazwisko = r.MarriedName;
        }
        // Remembered for changeWifeName, which leaves these persons alone: the file has already
        // said what the married name is.
        if (r.HasMarriedName)
            res.ZNazwiskiemPoMezu.insert(o->Id);

        o->Dataur = GedcomDateToKVData(r.BirthDate);
        o->Miejsceur = r.BirthPlace;
        o->DataChrztu = GedcomDateToKVData(r.BaptismDate);
        o->SetRareText(TDaneOsoby::PoleMiejsceChrztu, r.BaptismPlace);
        if (!r.Godparents.isEmpty()) {
            // The first comma divides the two godparents; any further commas stay in the second
            // part. Without a comma the whole text goes to the first field.
            const int comma = int(r.Godparents.indexOf(QLatin1Char(',')));
            if (comma >= 0) {
                o->SetRareText(TDaneOsoby::PoleOjciecCh, r.Godparents.left(comma));
                o->SetRareText(TDaneOsoby::PoleMatkaCh, r.Godparents.mid(comma + 1));
            } else {
                o->SetRareText(TDaneOsoby::PoleOjciecCh, r.Godparents);
            }
        }
        // Reads back the place and date set above, so it has to follow them. One sign of a
        // baptism, be it a place, a date or godparents, is enough to name the ceremony.
        if (!o->MiejsceChrztu().isEmpty() || !o->DataChrztu.IsEmpty() || !r.Godparents.isEmpty())
            o->SetRareText(TDaneOsoby::PoleRelC, QStringLiteral("Chrzest"));

        o->Datazg = GedcomDateToKVData(r.DeathDate);
        o->Zmarla = r.Deceased;
        o->Miejscezg = r.DeathPlace;
        o->SetRareText(TDaneOsoby::PolePrzyczynazgonu, r.DeathCause);
        o->SetRareText(TDaneOsoby::PoleMiejscepochowku, r.BurialPlace);
        o->Datapoc = GedcomDateToKVData(r.BurialDate);

        o->Zawodwykonywany = r.Occupation;
        o->SetRareText(TDaneOsoby::PoleNick, r.Nickname);
        o->SetRareText(TDaneOsoby::PoleSufiks, r.Suffix);
        // The title field holds the name's prefix and the titles, as GEDCOM
        // separates the parts of a name piece: by commas.
        o->SetRareText(TDaneOsoby::PoleTytul, r.Prefix.isEmpty() || r.Title.isEmpty()
                                                  ? QString(r.Prefix + r.Title)
                                                  : QString(r.Prefix + QStringLiteral(", ") + r.Title));
        o->SetRareText(TDaneOsoby::PoleNar, r.Nationality);
        o->SetRareText(TDaneOsoby::PoleRel, r.Religion);
        o->SetRareText(TDaneOsoby::PoleKod, r.Address.PostalCode);
        o->SetRareText(TDaneOsoby::PolePanstwo, r.Address.Country);
        o->SetRareText(TDaneOsoby::PoleMiejscowosc, r.Address.City);
        o->SetRareText(TDaneOsoby::PoleWoj, r.Address.State);
        SetUlicaText(*o, 1, r.Address.Street);

        o->Notatki = trimRight(r.Notes);
        // The database has one notes field, so the notes of single events are added to it, each on
        // a new line behind a label that tells where it came from.
        appendNote(o->Notatki, QStringLiteral("Urodziny: "), r.BirthNote);
        appendNote(o->Notatki, QStringLiteral("Chrzest: "), r.BaptismNote);
        appendNote(o->Notatki, QStringLiteral("Zgon: "), r.DeathNote);
        appendNote(o->Notatki, QStringLiteral("Pochówek: "), r.BurialNote);

        // Must come before addMedia, which takes -1 to mean that no default picture has been
        // chosen.
        o->IdZdjecieDomyslne = -1;
        // 0 is a woman and 1 a man; an empty or different value gives 2.
        o->Plec = r.Sex == QLatin1String("F") ? 0 : r.Sex == QLatin1String("M") ? 1 : 2;

        addEvents(r.Events, TZdarzenie::DotyczyOsoba, o->Id, o->Zdarzenia);
        addMedia(r.Media, o->IdZdjecieDomyslne, o->Zdjecia);

        // Picture references may be separated by commas, blanks or both; empty parts are dropped,
        // so "P1, P2" yields two ids.
        const QStringList ids = QString(r.PictureList)
                                    .replace(QLatin1Char(','), QLatin1Char(' '))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            const _PICTURE* p = g.ZnajdzZdjecieGedcom(id);
            if (!p)
                continue;
            TZdjecie* z = newItem(p->Name, p->Path, p->Description);
            // The picture the record names as its primary one becomes the default even when
            // addMedia has already picked another.
            if (p->Xref == r.PrimaryPicture) {
                o->IdZdjecieDomyslne = z->ID;
                z->Prywatne = 10;
            }
            db.AddZdjecie(z);
            o->Zdjecia.append(z->ID);
        }
        return o;
    }

    // Builds a union from a family record, links it with its spouses and children, and adds it to
    // the scratch database. The persons must be there already, as spouses and children are found
    // by their ids.
    void importFamily(const _Fam& f)
    {
        const int maz = findPersonId(f.Husband);
        const int zona = findPersonId(f.Wife);
        // The union is owned here until release hands it to the database; the spouses meanwhile
        // hold its id, not a pointer to it.
        auto z = std::make_unique<TRodzina>();
        z->ID = db.NextId();
        z->USERID = QString::number(++nextUnionUserId);
        z->DataWstawienia = dzis;
        if (opt.Oznacz)
            z->SelectColor = opt.KolorOznaczenia;
        TDaneOsoby* m = db.FindOsoba(maz);
        TDaneOsoby* k = db.FindOsoba(zona);
        if (m)
            m->AddZwiazek(z->ID);
        if (k)
            k->AddZwiazek(z->ID);
        // A reference that led to no person is stored as -1, so a family with one known spouse is
        // still imported.
        z->Maz = m ? maz : -1;
        z->Zona = k ? zona : -1;
        z->MazOsoba = m;
        z->ZonaOsoba = k;

        // Only a family marked as married gets the ceremony name and type; the date and place
        // below are taken over either way.
        if (f.Married) {
            z->Ceremonia1.NazwaCeremonii = QStringLiteral("Ślub");
            z->TYPE_F = 1;
        }
        z->Ceremonia1.DataCeremonii = GedcomDateToKVData(f.WeddingDate);
        z->Ceremonia1.MiejsceCeremonii = f.WeddingPlace;
        z->ENGA = f.Engaged;
        z->ENGA_D = GedcomDateToKVData(f.EngagementDate);
        z->ENGA_P = f.EngagementPlace;
        z->END = f.EndKind;
        z->END_D = GedcomDateToKVData(f.EndDate);
        z->END_P = f.EndPlace;

        z->Notatki = trimRight(f.Notes);
        appendNote(z->Notatki, QStringLiteral("Związek: "), f.WeddingNote);
        appendNote(z->Notatki, QStringLiteral("Zaręczyny: "), f.EngagementNote);
        appendNote(z->Notatki, QStringLiteral("Zakończenie: "), f.EndNote);
        z->IdZdjecieDom = -1;

        addEvents(f.Events, TZdarzenie::DotyczyZwiazek, z->ID, z->Zdarzenia);

        // The position is the child's place in the file's list, not a running count. If the second
        // of three children cannot be found, the others keep positions 1 and 3.
        for (int i = 0; i < f.Children.size(); ++i) {
            const int id = findPersonId(f.Children[i]);
            if (id == -1 || !db.FindOsoba(id))
                continue;
            auto* d = new TDziecko;
            d->IdOsoby = id;
            d->Pozycja = i + 1;
            z->AddDziecko(d);
        }
        // The link to an adopted child is read from the person's record, where it names this
        // family. Such a child is entered with position 0 and the adoption mark, apart from the
        // numbered children.
        if (!f.Xref.isEmpty()) {
            const auto it = adoptedIndex.constFind(f.Xref);
            if (it != adoptedIndex.constEnd() && g.Persons[*it].Id != -1) {
                auto* d = new TDziecko;
                d->IdOsoby = g.Persons[*it].Id;
                d->Pozycja = 0;
                d->Adopcja = 1;
                z->AddDziecko(d);
            }
        }
        importCitations(f.Citations, z->ID, TZrodloOdwolanie::TypZwiazek, z->Notatki, z->Odwolania);
        addMedia(f.Media, z->IdZdjecieDom, z->Zdjecia);
        // The plain pointer is taken before the database becomes the owner. The union has to be
        // added before changeWifeName runs, because that method finds it through the database by
        // the last id in the wife's list.
        TRodzina* added = z.release();
        db.AddZwiazek(added);
        ++res.Zwiazki;
        if (opt.ZmienNazwiskaKobiet && k)
            changeWifeName(*k);
    }

    // The married-surname step runs after every union that is added. Only
    // the new union's wife can have changed since the step last ran (her last
    // union is now this one; husbands' surnames are never touched), so only
    // she is looked at: the same outcome as walking every woman again,
    // without a walk per union. Only persons of this import live in the
    // scratch database, so persons that were in the open database before are
    // never renamed.
    void changeWifeName(TDaneOsoby& o)
    {
        // Four things rule out a new surname: the person is not a woman, has no union, had a
        // married name in the file, or bears a surname that differs from her maiden name. An empty
        // maiden name beside a filled surname counts as different.
        if (!o.IsKobieta() || o.Zwiazki.size() == 0 || res.ZNazwiskiemPoMezu.contains(o.Id) ||
            !GedcomSurnameIsMaidenName(o.Nazwisko, o.Rodowe))
            return;
        TRodzina* z = db.FindZwiazek(o.Zwiazki.last());
        if (z && z->Zona == o.Id)
            SuggestNazwiskoZony(db, *z, false);
    }
};

// The same coordinate, whatever the text ("18.15", "18.150").
bool sameCoordinate(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    // Numbers are compared with a tiny tolerance. If either text is not a number, for example an
    // empty one or "18,15" with a comma, the two must be equal as texts.
    return okA && okB ? qAbs(x - y) < 1e-9 : a == b;
}

// The coordinates of the file's places, into the place dictionary (see
// importGedcomFamilies).
void importPlaceMaps(const QList<_PlaceMap>& maps, KVBaza& baza, GedcomImportResult& res)
{
    if (maps.isEmpty())
        return;
    QHash<QString, TMiejsce*> places; // the first place of each name, as the dictionary finds it
    places.reserve(baza.Miejsca.Count());
    for (const auto& m : baza.Miejsca)
        if (!places.contains(m->Nazwa))
            places.insert(m->Nazwa, m.get());
    for (const _PlaceMap& map : maps) {
        // A reference into the hash: an unknown name creates an empty slot, and assigning the new
        // place below fills it. A later entry for the same name then finds that place instead of
        // making another.
        TMiejsce*& place = places[map.Place];
        if (!place) {
            auto* made = new TMiejsce;
            made->Nazwa = map.Place;
            made->Miejscowosc = map.Place;
            baza.RegisterMiejsce(made, QString(), 0, 0, 0); // gives it the next id
            place = made;
            ++res.NoweMiejsca;
        }
        // Pairs what the place holds with what the file gives and the line to report, so latitude
        // and longitude go through the same code.
        struct Coordinate
        {
            QString* held;
            const QString* given;
            const GedcomSkippedValue* line;
        };
        const Coordinate pair[] = {{&place->Szerokosc, &map.Latitude, &map.LatitudeLine},
                                   {&place->Dlugosc, &map.Longitude, &map.LongitudeLine}};
        // The file's coordinates agree with the place's when each that both
        // give is the same: the place takes those it lacks.
        const bool agree = std::all_of(std::begin(pair), std::end(pair), [](const Coordinate& c) {
            return c.held->isEmpty() || c.given->isEmpty() || sameCoordinate(*c.held, *c.given);
        });
        for (const Coordinate& c : pair) {
            if (c.given->isEmpty())
                continue;
            if (agree && c.held->isEmpty())
                *c.held = *c.given;
            else if (!sameCoordinate(*c.held, *c.given))
                res.PominieteWspolrzedne.append(*c.line); // the place keeps its own
        }
    }
}

// Hands each record of a scratch list to the other database through the given Add method. The
// objects themselves move, not copies, so pointers to them stay good.
template <class T>
void moveAll(OwnedList<T>& from, KVBaza& to, void (KVBaza::*add)(T*))
{
    for (std::unique_ptr<T>& p : from.TakeAll())
        (to.*add)(p.release());
}

} // namespace

GedcomImportResult importGedcomFamilies(_Gedcom& gedcom, KVBaza& baza, const GedcomImportOptions& opcje)
{
    GedcomImportResult res;
    KVBaza scratch;
    // The scratch database counts on from the open one, so the new ids cannot clash with existing
    // ones and need no renumbering after the move.
    scratch.ID = baza.ID;
    res.PierwszeNoweId = baza.ID + 1;

    // User numbers are a series apart from the ids and are stored as text, so the highest ones are
    // looked up among the existing persons and unions.
    QStringList userIds, unionIds;
    for (int i = 0; i < baza.GetOsobaCount(false); ++i)
        userIds << baza.GetOsobaItem(i, false)->Identyfikator();
    for (int i = 0; i < baza.GetZwiazekCount(false); ++i)
        unionIds << baza.GetZwiazekItem(i, false)->USERID;

    Converter c(gedcom, scratch, opcje, res);
    c.run(maxNumeric(userIds), maxNumeric(unionIds), DateToDayNumber(Clock::Today()));

    // Has to precede importPlaceMaps, which gives new places their ids from this counter;
    // otherwise a place could receive the id of a record just imported.
    baza.ID = scratch.ID;
    moveAll(scratch.Zrodla, baza, &KVBaza::AddZrodlo);
    moveAll(scratch.Osoby, baza, &KVBaza::AddOsoba);
    moveAll(scratch.Zdarzenia, baza, &KVBaza::AddZdarzenie);
    moveAll(scratch.Zdjecia, baza, &KVBaza::AddZdjecie);
    moveAll(scratch.Odwolania, baza, &KVBaza::AddOdwolanie);
    moveAll(scratch.Zwiazki, baza, &KVBaza::AddZwiazek);
    // Runs once persons and unions are both in the open database, so that the spouses can be
    // looked up there.
    for (int i = 0; i < baza.GetZwiazekCount(false); ++i)
        baza.GetZwiazekItem(i, false)->ResolveSpouses(&baza);
    // The converter creates picture items without an owner; their ids stand only in the lists of
    // persons and unions. The owners are worked out here, and copyGedcomMediaFiles later compares
    // them when it looks for duplicates.
    RebuildZdjeciaOwners(baza);
    importPlaceMaps(gedcom.PlaceMaps, baza, res);
    return res;
}

// Each check that fails returns with Blad set and Ok still false, and all of them come before the
// first change to the database. Only a run that gets past the conversion sets Ok.
GedcomImportRun importGedcomFile(_Gedcom& gedcom, KVBaza& baza, const QString& plik, bool usunPrzed,
                                 const GedcomImportOptions& opcje, const std::function<bool()>& potwierdzUsuniecie)
{
    GedcomImportRun run;
    if (plik.trimmed().isEmpty()) {
        run.Blad = GetTekst(42);
        return run;
    }
    gedcom.WyczyscGedcom();
    // The nine texts 499 to 507 are handed to the reader before it loads and parses the file.
    QStringList konteksty;
    for (int id = 499; id <= 507; ++id)
        konteksty << GetTekst(id);
    gedcom.Contexts = konteksty;
    QString blad;
    if (!gedcom.WczytajPlikGedcom(plik, &blad)) {
        run.Blad = blad;
        return run;
    }
    // A file that does not open with a header is no GEDCOM file (a binary
    // file, or another kind of text): nothing of it is imported.
    const auto first = std::find_if(gedcom.Lines.cbegin(), gedcom.Lines.cend(),
                                    [](const QString& l) { return !l.trimmed().isEmpty(); });
    if (first == gedcom.Lines.cend() || first->trimmed() != QLatin1String("0 HEAD")) {
        run.Blad = QCoreApplication::translate("GedcomImport", "Plik nie jest plikiem GEDCOM: ") + plik;
        return run;
    }
    // A file cut short (it ends inside a record, without its trailer) or with
    // records the reader could not read is damaged: importing part of it
    // would leave half a family behind. The record where it ends is named
    // as a record the reader cannot read.
    const auto last = std::find_if(gedcom.Lines.crbegin(), gedcom.Lines.crend(),
                                   [](const QString& l) { return !l.trimmed().isEmpty(); });
    const bool trailer = last != gedcom.Lines.crend() && last->trimmed() == QLatin1String("0 TRLR");
    gedcom.ParsujGedcom();
    // Copied before the checks that follow, so the caller has the reader's errors also when the
    // run ends on one of them.
    run.BledyCzytnika = gedcom.Errors;
    // Tested before the other errors: when a file lacks its trailer and also has unreadable
    // records, the message names the unfinished record.
    if (!trailer) {
        run.Blad = gedcom.UnfinishedRecordError().Message;
        return run;
    }
    if (!gedcom.Errors.isEmpty()) {
        QStringList teksty;
        for (const GedcomError& e : gedcom.Errors)
            teksty << e.Message;
        run.Blad = teksty.join(QLatin1Char('\n'));
        return run;
    }
    // The records are read: the lines' memory is free for the conversion.
    gedcom.ReleaseLines();
    if (usunPrzed) {
        // Asked only when the database is to be emptied, and not at all without a callback. The
        // emptying happens before the conversion, so the user numbers are then continued from
        // whatever Clear leaves behind.
        if (potwierdzUsuniecie && !potwierdzUsuniecie()) {
            run.Anulowano = true;
            return run;
        }
        baza.Clear();
    }
    run.Wynik = importGedcomFamilies(gedcom, baza, opcje);
    run.Ok = true;
    // Joins what the reader skipped with the coordinates the place dictionary refused. The latter
    // belong to lines spread over the file, hence the sort by line, which gedcomSkippedListText
    // relies on. These copies must be made before the reader is cleared below.
    run.Skipped = gedcom.Skipped;
    run.Skipped.append(run.Wynik.PominieteWspolrzedne);
    std::stable_sort(run.Skipped.begin(), run.Skipped.end(),
                     [](const GedcomSkippedValue& a, const GedcomSkippedValue& b) { return a.Line < b.Line; });
    run.Narrowed = gedcom.Narrowed;
    // The records are in the database now; the reader's copies would stay
    // until the next import.
    gedcom.WyczyscGedcom();
    // Stays empty when there is nothing to list or no work folder is set; the closing message uses
    // that to tell "no list" from "list not written".
    run.SkippedListPath =
        run.Skipped.isEmpty() && run.Narrowed.isEmpty() ? QString() : gedcomSkippedListPath(opcje.FolderRoboczy, plik);
    if (!run.SkippedListPath.isEmpty()) {
        QDir().mkpath(QFileInfo(run.SkippedListPath).absolutePath());
        // A failed write is only recorded: Ok remains true, since the records are already in the
        // database.
        run.SkippedListWritten =
            WriteTextFile(gedcomSkippedListText(run.Skipped, run.Narrowed), run.SkippedListPath, false);
    }
    return run;
}

QString gedcomSkippedListPath(const QString& folderRoboczy, const QString& plik)
{
    if (folderRoboczy.trimmed().isEmpty())
        return {};
    // Only the last extension is dropped, so "rod.2.ged" gives "rod.2_pominiete.txt". Files of the
    // same name from different folders share one list path.
    return IncludeTrailingSlash(NormalizePath(folderRoboczy)) + QStringLiteral("Gedcom/") +
           QFileInfo(plik).completeBaseName() + QStringLiteral("_pominiete.txt");
}

QString gedcomSkippedListText(const QList<GedcomSkippedValue>& values, const QList<GedcomNarrowedDate>& narrowed)
{
    QString text;
    const auto line = [&text](int number, const QString& tag, const QString& value) {
        text += QString::number(number);
        text += QLatin1Char('\t');
        text += tag;
        text += QLatin1Char('\t');
        text += value;
    };
    // Both lists are in file order: merged, the list is too.
    qsizetype n = 0;
    const auto narrowedUpTo = [&](int fileLine) {
        for (; n < narrowed.size() && narrowed[n].Line <= fileLine; ++n) {
            line(narrowed[n].Line, narrowed[n].Tag, narrowed[n].Value);
            text += QLatin1Char('\t');
            text += narrowed[n].ReadAs;
            text += QLatin1Char('\n');
        }
    };
    for (const GedcomSkippedValue& v : values) {
        // One line less than the skipped value's, which puts the skipped value first when both
        // lists have an entry for the same line.
        narrowedUpTo(v.Line - 1);
        line(v.Line, v.Tag, v.Value);
        text += QLatin1Char('\n');
    }
    // Writes the dates that come after the last skipped value, or all of them when nothing was
    // skipped.
    narrowedUpTo(std::numeric_limits<int>::max());
    return text;
}

QString gedcomImportClosingMessage(const GedcomImportRun& run)
{
    QString text = GetTekst(43);
    if (run.Skipped.isEmpty() && run.Narrowed.isEmpty())
        return text;
    // Together with the line break that opens each count, this leaves an empty line between the
    // main message and the details.
    text += QLatin1Char('\n');
    if (!run.Skipped.isEmpty())
        text +=
            QLatin1Char('\n') +
            QCoreApplication::translate("GedcomImport", "Wartości pominięte przy imporcie: %1").arg(run.Skipped.size());
    if (!run.Narrowed.isEmpty())
        text += QLatin1Char('\n') +
                QCoreApplication::translate("GedcomImport",
                                            "Daty wczytane tylko w części (np. podwójny rok jako późniejszy): %1")
                    .arg(run.Narrowed.size());
    if (run.SkippedListPath.isEmpty())
        return text;
    text += QLatin1Char('\n');
    // The wording follows the list's columns: the fourth, the date as read, is mentioned only when
    // dates were taken in part.
    if (run.SkippedListWritten && run.Narrowed.isEmpty())
        text += QCoreApplication::translate(
                    "GedcomImport",
                    "Lista pominiętych wartości (numer wiersza, znacznik, wartość) została zapisana w pliku: %1")
                    .arg(run.SkippedListPath);
    else if (run.SkippedListWritten)
        text += QCoreApplication::translate("GedcomImport",
                                            "Lista pominiętych wartości (numer wiersza, znacznik, wartość, a przy "
                                            "datach wczytanych w części także data wczytana) została zapisana w "
                                            "pliku: %1")
                    .arg(run.SkippedListPath);
    else
        text += QCoreApplication::translate("GedcomImport", "Nie można zapisać listy pominiętych wartości w pliku: %1")
                    .arg(run.SkippedListPath);
    return text;
}

namespace {

// Judges by the name of the file, not its content; the list adds documents and TIFF images to what
// the picture and sound tests accept.
bool isKnownMediaFile(const QString& path)
{
    static const QStringList docs = {QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"),
                                     QStringLiteral("odt"), QStringLiteral("rtf"), QStringLiteral("txt"),
                                     QStringLiteral("tif"), QStringLiteral("tiff")};
    return CzyPlikGraficzny(path) || CzyPlikAudioWideo(path) || docs.contains(QFileInfo(path).suffix().toLower());
}

// True when the file lies inside the folder (after "." and ".." and links are resolved).
bool isUnder(const QString& path, const QString& folder)
{
    // A canonical path is empty when the file or folder does not exist, which counts as not
    // inside.
    const QString f = QFileInfo(folder).canonicalFilePath();
    const QString p = QFileInfo(path).canonicalFilePath();
    if (f.isEmpty() || p.isEmpty())
        return false;
    // The slash at the end keeps a sibling with a longer name out: "/dane/ged2/a.jpg" starts with
    // "/dane/ged" but not with "/dane/ged/".
    return p.startsWith(IncludeTrailingSlash(f));
}

} // namespace

QString copyGedcomMediaFile(const QString& path, const QString& gedcomFolder, const QString& destFolder,
                            const GedcomCopyDecider& decider)
{
    if (path.isEmpty() || CzyAdresUrl(path))
        return path;
    const QString local = NormalizePath(path);
    const QFileInfo fi(local);
    if (!fi.isFile())
        return path;
    // The decider is asked only when the file fails the folder test or the kind test, so ordinary
    // files next to the GEDCOM file are copied without a question.
    if (!(isUnder(local, gedcomFolder) && isKnownMediaFile(local)) && !(decider && decider(local)))
        return path;
    const QString copy = AddPlikMultimedialny(local, true, 1, 0, destFolder, QString(), false);
    // An empty result means there is no copy to point to, so the item keeps the path it had.
    return copy.isEmpty() ? path : copy;
}

// Expects items that already have their ids and owners, so it belongs after importGedcomFamilies,
// whose PierwszeNoweId fits as firstNewId.
int copyGedcomMediaFiles(KVBaza& baza, int firstNewId, const QString& gedcomFolder, const QString& destFolder,
                         const GedcomCopyDecider& decider, const std::function<bool()>& stop, QList<int>* duplikaty)
{
    int copied = 0;
    for (int i = 0; i < baza.GetZdjecieCount(false); ++i) {
        TZdjecie* z = baza.GetZdjecieItem(i, false);
        if (z->ID < firstNewId)
            continue;
        // Stopping ends the loop between two files: items handled so far keep their copies and
        // hashes, and the count returned covers them.
        if (stop && stop())
            break;
        const QString before = z->Plik;
        const QString after = copyGedcomMediaFile(z->GetFilePath(false), gedcomFolder, destFolder, decider);
        if (after != z->GetFilePath(false)) {
            z->SetPlik(after);
            ++copied;
        }
        // Taken after the new path is set, so it belongs to the file the item now points to. When
        // no hash can be had, the one the item holds is left alone.
        const QString hash = HashPliku(z->GetFilePath(false));
        if (!hash.isEmpty())
            z->Hash = hash;
        if (duplikaty && !z->Hash.isEmpty()) {
            // Compares with old and new items of the same owner. Of two new items with equal
            // content the later one is reported, as it has no hash yet when the earlier is
            // checked. The break keeps an id from being entered twice.
            for (int j = 0; j < baza.GetZdjecieCount(false); ++j) {
                const TZdjecie* inne = baza.GetZdjecieItem(j, false);
                if (inne != z && inne->DotyczyId == z->DotyczyId &&
                    inne->Hash.compare(z->Hash, Qt::CaseInsensitive) == 0) {
                    duplikaty->append(z->ID);
                    break;
                }
            }
        }
        if (z->Plik != before)
            baza.MarkModified();
    }
    return copied;
}

bool GedcomSurnameIsMaidenName(const QString& a, const QString& b)
{
    // Equal lengths also keep b.at(i) within range in the loop. Two empty names pass as the same.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a.at(i), y = b.at(i);
        // "NOWAK" matches "Nowak", but "ŁOŚ" does not match "Łoś": the last letters differ and lie
        // outside ASCII, so their case is not folded.
        if (x.unicode() < 128)
            x = QChar(QChar::toLower(x.unicode()));
        if (y.unicode() < 128)
            y = QChar(QChar::toLower(y.unicode()));
        if (x != y)
            return false;
    }
    return true;
}
