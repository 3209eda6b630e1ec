/*
 * Turns a stored byte string or text into an MD5 digest, HashString passing what the setters kept
 * to MDString.
 */
#include "foundation/Tmd5.h"

#include "platform/CodePage.h"

#include <QCryptographicHash>

#include <cstring>

TMD5::TMD5(QObject* owner)
    : QObject(owner)
{
}

TMD5::~TMD5() = default;

void TMD5::SetInputString(const QByteArray& value)
{
    m_inputString = value;
}

QByteArray TMD5::GetInputString() const
{
    return m_inputString;
}

void TMD5::SetInputText(const QString& text)
{
    SetInputString(ToAnsi(text));
}

void TMD5::HashString()
{
    MDString(m_inputString.constData());
}

void TMD5::MDString(const char* bytes)
{
    // strlen needs a terminating zero, and a null pointer gives the digest of empty input.
    const QByteArray data = bytes ? QByteArray(bytes, qsizetype(std::strlen(bytes))) : QByteArray();
    DigestString = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toUpper());
}
