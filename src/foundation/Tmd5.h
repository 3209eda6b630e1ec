#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The MD5 digest (RFC 1321) of a byte string as 32 upper-case hexadecimal
// digits. Texts are digested in their ANSI form (Windows-1250, a character
// without a form there counting as "?"), so names made from digests stay the
// same on every system. Use: create, SetInputString (or SetInputText),
// HashString, read DigestString.
class TMD5 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray InputString READ GetInputString WRITE SetInputString)

public:
    explicit TMD5(QObject* owner = nullptr);
    ~TMD5() override;

    void SetInputString(const QByteArray& value);
    QByteArray GetInputString() const;
    // The text converted to the ANSI code page, then stored as InputString.
    void SetInputText(const QString& text);

    // Digests InputString (up to its first zero byte).
    void HashString();
    // Digests the bytes before the first zero byte and sets DigestString.
    void MDString(const char* bytes);

    // The last digest; empty until the first one.
    QString DigestString;

private:
    QByteArray m_inputString;
};
