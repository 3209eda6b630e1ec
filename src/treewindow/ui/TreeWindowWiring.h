#pragma once

#include <functional>
#include <memory>

class QString;
class TFormGenWidok;
class TFormSlownikDrzew;
class TFormWidokDrzewa;
class TFormZestawyParametrow;

// The tree window, its settings dialog and its parameter-set dialog, made
// once for the whole run as children of the main window, each with its
// services (TreeWindowServices.h) filled here: the main window's list of
// trees, help and GEDCOM export; the record editors, the family form and the
// person picker; the reports of the view; the desktop's opening of a made
// file. The print-order window lies in a library above this one, so the
// program hands it over (unset, an order ends with the PDF).
void UtworzOknaDrzewa(TFormSlownikDrzew& glowne, std::unique_ptr<TFormWidokDrzewa>& drzewo,
                      std::unique_ptr<TFormGenWidok>& ustawienia, std::unique_ptr<TFormZestawyParametrow>& zestawy,
                      std::function<void(const QString& plik, int dlugoscCm)> zamowienieWydruku);
