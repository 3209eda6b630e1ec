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
// file. The print-order window and the viewer and export window lie in
// libraries above this one, so the program hands them over (unset, an order
// ends with the PDF and the data-file export stays disabled).
void UtworzOknaDrzewa(TFormSlownikDrzew& glowne, std::unique_ptr<TFormWidokDrzewa>& drzewo,
                      std::unique_ptr<TFormGenWidok>& ustawienia, std::unique_ptr<TFormZestawyParametrow>& zestawy,
                      std::function<void(const QString& plik, int dlugoscCm)> zamowienieWydruku,
                      std::function<void(int idWidoku, QWidget* parent)> eksportKv = {});
