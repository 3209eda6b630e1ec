#pragma once

#include <QString>

// Small helpers shared by the record types, the reports and the list views.

// The report footer: [Etykiety] RaportStopka, with RaportStopkaDataAdd a blank
// and the date after it (today's short date when RaportStopkaDataFormat is
// empty, else now in that format), trimmed.
QString GetStopkaRaportu();

// The key under which the desktop page's statistics group a value of the kind:
// kinds 6, 7 and 12 drop the first three characters (an empty value of kind 12
// gives "(brak danych)", as does an empty value of any kind but 6 and 7); kind 1
// (surnames) puts the masculine and feminine forms of "-ski", "-cki", "-dzki"
// surnames into one group ("Nowakowski/ska"); other kinds keep the value.
QString GetNazwiskoGroupKey(const QString& value, int kind);

// The masculine form of a Polish surname: "-ska", "-cka", "-dzka" (all lower
// or all upper case) become "-ski", "-cki", "-dzki"; shorter than four
// characters or ending otherwise, it stays as it is.
QString GetNazwiskoMaleForm(const QString& nazwisko);
