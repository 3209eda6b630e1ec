#pragma once

#include "editors/NewUnion.h"
#include "foundation/ui/ProgramWindow.h"

class QPushButton;

// "Tworzenie nowego zwiąku": three ways of making a union for a person, made
// once at start. A way that makes the union closes the dialog; the caller
// reads Utworzono and NowyZwiazekId.
class TFormTworzNowyZwiazek : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormTworzNowyZwiazek(QWidget* parent = nullptr);
    ~TFormTworzNowyZwiazek() override;
    static TFormTworzNowyZwiazek* instance();

    void Ustaw(int idOsoby, int plec, const QString& nazwisko, const QString& rodowe);
    bool Utworzono() const { return m_logika.Utworzono; }
    int NowyZwiazekId() const { return m_logika.NowyZwiazekId; }
    NewUnion& Logika() { return m_logika; }

    QPushButton* BitBtn3 = nullptr; // "Związek z nową osobą"
    QPushButton* BitBtn4 = nullptr; // "Związek z osobą, która jest już w bazie danych"
    QPushButton* BitBtn5 = nullptr; // "Związek bez określenia współmałżonka"
    QPushButton* BitBtnZamknij = nullptr;

    void FormActivate() override;

private:
    void PoProbie(bool utworzono);
    NewUnion m_logika;
};

extern TFormTworzNowyZwiazek* FormTworzNowyZwiazek;
