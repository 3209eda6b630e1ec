#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "media/GroupPhotoEditing.h"

#include <functional>

class DropDownCombo;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

// What the properties dialog reaches outside itself, handed in when it is
// made; the desktop's own dialogs where unset.
struct PhotoPropertiesServices
{
    // The open-picture dialog of the file field (empty when cancelled); the
    // desktop's own unless set.
    std::function<QString(QWidget* parent)> wybierzPlik;
    // The colour dialog, preset with the colour; false when cancelled.
    std::function<bool(QWidget* parent, int& kolor)> wybierzKolor;
};

// "Własciwości": one group photo's picture file, name, category, date,
// private flag, family, description, HTML export width and line colour,
// with a preview. Works on values; made once. The group-photo window brings
// a new picture into the multimedia folder itself (CallerCopies); the main
// window's tab lets the dialog do it.
class TFormWlasciwosciZdjecia : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormWlasciwosciZdjecia(QWidget* parent = nullptr, PhotoPropertiesServices uslugi = {});
    ~TFormWlasciwosciZdjecia() override;
    static TFormWlasciwosciZdjecia* instance();

    void Wypelnij(const orma::media::PhotoProperties& wartosci);
    // The values after OK.
    orma::media::PhotoProperties Wartosci;
    bool CallerCopies = false;
    bool Zmieniono() const { return m_zmieniono; }

    // The colour dialog through `wybierz` where set; also the group-photo
    // window's "Zmień kolor linii".
    static bool WybierzKolor(QWidget* parent, int& kolor, const std::function<bool(QWidget*, int&)>& wybierz);

    // "Zapisz"; false (the dialog stays open) on a date it cannot read.
    bool ZapiszZmiany();
    void PrzegladajPlik();

    QLineEdit* AdvFileNameEditPlik = nullptr;
    QToolButton* PrzyciskPlik = nullptr;
    QLineEdit* AdvEditKomentarz = nullptr;
    DropDownCombo* ComboBoxKategoria = nullptr;
    QLineEdit* EditDataZdjecia = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QCheckBox* CheckBoxPryw = nullptr;
    QLineEdit* AdvEditRodzina = nullptr;
    QPushButton* BitBtnWybierz = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QSpinBox* AdvEditSzerokosc = nullptr;
    QPushButton* PanelKolorLinii = nullptr;
    QWidget* PaintBoxZdjecie = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;

public Q_SLOTS:
    void done(int result) override;

protected:
    void FormActivate() override;

private:
    PhotoPropertiesServices m_uslugi;
    void zmiana();
    void ustawKolor(int kolor);

    QString m_plikWypelniony;
    int m_kolor = 0;
    bool m_prywatneWypelnione = false;
    bool m_zmieniono = false;
    bool m_wypelnianie = false;
    bool m_przegladanoPrzyAktywacji = false;
};
