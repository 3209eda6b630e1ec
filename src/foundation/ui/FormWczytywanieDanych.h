#pragma once

#include "foundation/Messages.h"
#include "foundation/ui/ProgramWindow.h"

#include <array>

class QLabel;
class QProgressBar;

// "Wczytywanie danych": progress of reading a data file, one row per record
// family (bar and record count) and one line naming the current phase of the
// work after reading. No buttons, no input (Escape does not close it); shown
// without blocking while the reader works on the same thread.
class TFormWczytywanieDanych : public ProgramDialog, public orma::LoadProgress
{
    Q_OBJECT

public:
    explicit TFormWczytywanieDanych(QWidget* parent = nullptr);
    ~TFormWczytywanieDanych() override;

    // Every bar to 0, every count and the phase line empty; repainted at once.
    void ResetPostep() override;
    // code 1..9: the family's bar; its first call (bar still at 0) sets the
    // maximum to value and shows it as the count, then each call advances
    // the bar by one, never past its maximum. code 20..24, 30: the phase
    // line. index is not shown. Other codes do nothing.
    void PokazPostep(int code, int index, int value) override;

    static constexpr int FamilyCount = 9;
    // The row's bar and count label of a family code 1..9 (null for others).
    QProgressBar* progressBar(int code) const;
    QLabel* countLabel(int code) const;
    QLabel* captionLabel(int code) const;
    // The maximum the driver gave a family (the bar of an empty family keeps
    // a range of one so that it is drawn empty, not as a busy indicator).
    int familyMaximum(int code) const;

    QLabel* LabelAkcja = nullptr;

private:
    struct Row
    {
        QLabel* caption = nullptr;
        QProgressBar* bar = nullptr;
        QLabel* count = nullptr;
        int maximum = 0;
    };
    const Row* rowOf(int code) const;
    Row* rowOf(int code);

    std::array<Row, FamilyCount> m_rows;
};

// The window while a load shows it (null otherwise): the reader tests it
// before each update.
extern TFormWczytywanieDanych* FormWczytywanieDanych;
