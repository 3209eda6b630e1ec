/*
 * Wraps the operations table of the loadable cryptography module in free functions and two
 * context-owning classes. Each call goes through module(), or through the table pointer an object
 * stored when it was made, and turns a missing table or a refused operation into false or an empty
 * array. Digests and ciphers keep their state in a module context that the destructor gives back
 * to the same table; scrypt, HMAC and random bytes need none.
 */
#include "platform/Crypto.h"

#include "platform/PdfModule.h"

namespace orma::crypto {

namespace {

const cryptomodule::Operations* module(QString* failure = nullptr)
{
    // Looked up once: the module, once loaded, stays for the run, and a
    // copy run asks for it for every file.
    static const cryptomodule::Operations* const loaded = cryptomodule::LoadModule(pdfmodule::ProgramFolder());
    // A failed first lookup is kept as well: loaded stays null for the run, and this second call
    // serves only to fill in the reason.
    if (!loaded && failure)
        cryptomodule::LoadModule(pdfmodule::ProgramFolder(), failure);
    return loaded;
}

const unsigned char* bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

} // namespace

QString ModuleFailure()
{
    QString failure;
    return module(&failure) ? QString() : failure;
}

bool RandomBytes(unsigned char* out, int count)
{
    const auto* m = module();
    return m && m->randomBytes(out, count);
}

Sha256::Sha256()
    : m_operations(module())
{
    if (m_operations)
        m_context = m_operations->sha256New();
}

Sha256::~Sha256()
{
    // m_context can be set only when the table was found, so testing it covers both pointers, here
    // and in the methods below.
    if (m_context)
        m_operations->sha256Free(m_context);
}

bool Sha256::Add(const char* data, qint64 count)
{
    // A negative count is refused before the cast, which would turn -1 into the largest size_t.
    return m_context && count >= 0 &&
           m_operations->sha256Update(m_context, reinterpret_cast<const unsigned char*>(data),
                                      static_cast<std::size_t>(count));
}

QByteArray Sha256::Result()
{
    QByteArray digest(32, '\0');
    if (!m_context || !m_operations->sha256Final(m_context, reinterpret_cast<unsigned char*>(digest.data())))
        return {};
    return digest;
}

CipherRun::CipherRun(cryptomodule::Cipher cipher, bool encrypt, const unsigned char* key, const unsigned char* iv,
                     int ivLength, bool padding)
    : m_operations(module())
{
    if (m_operations)
        m_context = m_operations->cipherNew(cipher, encrypt, key, iv, ivLength, padding);
}

CipherRun::~CipherRun()
{
    if (m_context)
        m_operations->cipherFree(m_context);
}

bool CipherRun::AddAssociated(const unsigned char* data, int count)
{
    // The call needs somewhere to write a length, but associated data yields no output, so the
    // value is dropped.
    int length = 0;
    return m_context && m_operations->cipherUpdate(m_context, nullptr, &length, data, count);
}

bool CipherRun::Update(unsigned char* out, int* outLength, const unsigned char* in, int inLength)
{
    return m_context && m_operations->cipherUpdate(m_context, out, outLength, in, inLength);
}

bool CipherRun::Final(unsigned char* out, int* outLength)
{
    return m_context && m_operations->cipherFinal(m_context, out, outLength);
}

bool CipherRun::GetTag(unsigned char* tag, int length)
{
    return m_context && m_operations->cipherGetTag(m_context, tag, length);
}

// When decrypting with GCM, the expected tag has to be set before Final, which checks the message
// against it.
bool CipherRun::SetTag(const unsigned char* tag, int length)
{
    return m_context && m_operations->cipherSetTag(m_context, tag, length);
}

QByteArray Scrypt(const QByteArray& password, const QByteArray& salt, quint64 n, quint64 r, quint64 p,
                  quint64 maxMemory, int keyLength)
{
    const auto* m = module();
    // Sized in full beforehand because the module writes straight into it; on failure the buffer
    // is dropped, so a caller never receives a partly filled key.
    QByteArray key(keyLength, '\0');
    if (!m || !m->scrypt(password.constData(), static_cast<std::size_t>(password.size()), bytes(salt),
                         static_cast<std::size_t>(salt.size()), n, r, p, maxMemory,
                         reinterpret_cast<unsigned char*>(key.data()), static_cast<std::size_t>(key.size())))
        return {};
    return key;
}

QByteArray HmacSha256(const QByteArray& key, const QByteArray& data)
{
    const auto* m = module();
    QByteArray mac(32, '\0');
    if (!m || !m->hmacSha256(bytes(key), int(key.size()), bytes(data), static_cast<std::size_t>(data.size()),
                             reinterpret_cast<unsigned char*>(mac.data())))
        return {};
    return mac;
}

} // namespace orma::crypto
