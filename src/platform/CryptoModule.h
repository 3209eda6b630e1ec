#pragma once

// What the platform's cryptography (Crypto.h) and its module share. The
// module, a library beside the program (ormacrypto.so), holds the code that
// uses OpenSSL's libcrypto, and is loaded when a digest, a cipher or random
// bytes are first asked for: a run that seals no secret, hashes no file and
// encrypts no copy never maps libcrypto nor binds its symbols. LoadModule
// lies in the program.

#include <QString>

#include <cstddef>

namespace orma::cryptomodule {

// The ciphers the program uses.
enum class Cipher { Aes256Gcm, Aes256Cbc };

// The module's operations, thin over libcrypto's: a context is the module's
// own, made by its *New, given back to its *Free. Each returns false (or
// null) when libcrypto refuses.
struct Operations
{
    bool (*randomBytes)(unsigned char* out, int count);
    void* (*sha256New)();
    bool (*sha256Update)(void* context, const unsigned char* bytes, std::size_t count);
    // out: 32 bytes.
    bool (*sha256Final)(void* context, unsigned char* out);
    void (*sha256Free)(void* context);
    // A cipher keyed and ready for its data: GCM with an IV of ivLength
    // bytes; CBC with a 16-byte IV, padding on or off.
    void* (*cipherNew)(Cipher cipher, bool encrypt, const unsigned char* key, const unsigned char* iv, int ivLength,
                       bool padding);
    // out null: the bytes are GCM's associated data.
    bool (*cipherUpdate)(void* context, unsigned char* out, int* outLength, const unsigned char* in, int inLength);
    bool (*cipherFinal)(void* context, unsigned char* out, int* outLength);
    bool (*cipherGetTag)(void* context, unsigned char* tag, int length);
    bool (*cipherSetTag)(void* context, const unsigned char* tag, int length);
    void (*cipherFree)(void* context);
    bool (*scrypt)(const char* password, std::size_t passwordLength, const unsigned char* salt, std::size_t saltLength,
                   unsigned long long n, unsigned long long r, unsigned long long p, unsigned long long maxMemory,
                   unsigned char* key, std::size_t keyLength);
    // out: 32 bytes.
    bool (*hmacSha256)(const unsigned char* key, int keyLength, const unsigned char* data, std::size_t dataLength,
                       unsigned char* out);
};

// The module's one entry.
using OperationsFunction = const Operations* (*)();
inline constexpr char OperationsSymbol[] = "orma_crypto_module_operations";
// The module's file name in the program folder.
inline constexpr char ModuleFileName[] = "ormacrypto.so";
// The version of this interface the module was built with: a module of
// another build is not used.
inline constexpr int InterfaceVersion = 1;
using InterfaceVersionFunction = int (*)();
inline constexpr char InterfaceVersionSymbol[] = "orma_crypto_module_interface_version";

// The operations of the module in `folder`, loaded once for the run (it
// stays loaded); null, and *failure says why, when it cannot be used.
// Crypto.h uses the program's folder.
const Operations* LoadModule(const QString& folder, QString* failure = nullptr);

} // namespace orma::cryptomodule
