#pragma once

// "Sortowanie danych": up to three sort keys, each a field with a direction,
// for the persons, multimedia or unions list. One dialog for the run, shown
// modally; it shows the rows of SortowanieDanych and hands every choice to it.

#include <array>

#include "commands/DataSorting.h"
#include "foundation/ui/ProgramWindow.h"

class QComboBox;
class QPushButton;

class TFormSortujOsoby : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormSortujOsoby(QWidget* parent = nullptr);

    orma::commands::SortowanieDanych& Sortowanie() { return m_sortowanie; }
    // The key boxes filled again from Sortowanie(), after its LoadFields.
    void PokazPola();

    // ComboBoxS1..S3 and their direction boxes ComboBoxS1T..S3T.
    std::array<QComboBox*, 3> ComboBoxS{};
    std::array<QComboBox*, 3> ComboBoxST{};
    QPushButton* Zastosuj = nullptr;
    QPushButton* Zamknij = nullptr;
    QPushButton* Resetuj = nullptr;

private:
    void pokaz();

    orma::commands::SortowanieDanych m_sortowanie;
    bool m_pokazywanie = false;
};
