#include "media/Scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

// SANE's back-ends read the device on a thread of their own that asks for
// asynchronous cancellation, and sane_cancel cancels that thread wherever it
// is. A reader stopped inside malloc, free or the dynamic loader leaves their
// locks held, and the program hangs at its next allocation, fork or exit: a
// scan the device ends at once cancels a reader that is still allocating its
// buffer, and the end of every scan one that is freeing it. The back-ends'
// requests are made deferred, so a reader stops at its next read, write or
// sleep, where it holds nothing; every other caller gets what it asks for.
// The executable exports this definition (see the folder's CMakeLists.txt),
// which is how the back-ends, loaded at run time, reach it.
extern "C" int pthread_setcanceltype(int type, int* oldtype)
{
    using Fn = int (*)(int, int*);
    static const Fn next = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    if (!next)
        return ENOSYS;
    if (type == PTHREAD_CANCEL_ASYNCHRONOUS) {
        Dl_info caller{};
        if (dladdr(__builtin_return_address(0), &caller) && caller.dli_fname &&
            std::strstr(caller.dli_fname, "/sane/libsane-"))
            type = PTHREAD_CANCEL_DEFERRED;
    }
    return next(type, oldtype);
}

namespace orma::media {

namespace {

QString statusText(SANE_Status s)
{
    return QString::fromLocal8Bit(sane_strstatus(s));
}

// sane_init and sane_exit bracket every use of the library; several back-end
// objects share one initialisation.
class SaneLibrary
{
public:
    static bool Acquire()
    {
        std::lock_guard<std::mutex> lock(mutex());
        if (users() == 0) {
            SANE_Int version = 0;
            if (sane_init(&version, nullptr) != SANE_STATUS_GOOD)
                return false;
        }
        ++users();
        return true;
    }
    static void Release()
    {
        std::lock_guard<std::mutex> lock(mutex());
        if (users() > 0 && --users() == 0)
            sane_exit();
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static int& users()
    {
        static int n = 0;
        return n;
    }
};

// Sets one option by its name, in the type the device declares.
bool setOption(SANE_Handle h, const ScanOption& o, QString& error)
{
    const QByteArray name = o.name.toLatin1();
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
        if (!d)
            break;
        if (!d->name || name != d->name)
            continue;
        if (!SANE_OPTION_IS_SETTABLE(d->cap) || !SANE_OPTION_IS_ACTIVE(d->cap)) {
            error = QStringLiteral("option %1 cannot be set").arg(o.name);
            return false;
        }
        SANE_Status s = SANE_STATUS_INVAL;
        SANE_Int info = 0;
        switch (d->type) {
        case SANE_TYPE_BOOL: {
            SANE_Bool v =
                (o.value == QLatin1String("yes") || o.value == QLatin1String("1") || o.value == QLatin1String("true"))
                    ? SANE_TRUE
                    : SANE_FALSE;
            s = sane_control_option(h, i, SANE_ACTION_SET_VALUE, &v, &info);
            break;
        }
        case SANE_TYPE_INT: {
            bool ok = false;
            SANE_Int v = o.value.toInt(&ok);
            if (ok)
                s = sane_control_option(h, i, SANE_ACTION_SET_VALUE, &v, &info);
            break;
        }
        case SANE_TYPE_FIXED: {
            bool ok = false;
            const double dv = o.value.toDouble(&ok);
            SANE_Fixed v = SANE_FIX(dv);
            if (ok)
                s = sane_control_option(h, i, SANE_ACTION_SET_VALUE, &v, &info);
            break;
        }
        case SANE_TYPE_STRING: {
            QByteArray v = o.value.toLocal8Bit();
            v.resize(std::max<qsizetype>(v.size() + 1, d->size), '\0');
            s = sane_control_option(h, i, SANE_ACTION_SET_VALUE, v.data(), &info);
            break;
        }
        default:
            break;
        }
        if (s != SANE_STATUS_GOOD) {
            error = QStringLiteral("%1: %2").arg(o.name, statusText(s));
            return false;
        }
        return true;
    }
    error = QStringLiteral("no option %1").arg(o.name);
    return false;
}

// The frame's bytes as a picture: grey or colour of depth 1, 8 or 16 (16-bit
// samples in the machine's byte order, as SANE hands them over).
QImage toImage(const SANE_Parameters& p, const QByteArray& data)
{
    const int bpl = p.bytes_per_line;
    if (bpl <= 0 || p.pixels_per_line <= 0)
        return {};
    const int lines = static_cast<int>(data.size() / bpl);
    const int w = p.pixels_per_line;
    if (lines <= 0)
        return {};
    const bool rgb = p.format == SANE_FRAME_RGB;
    if (p.format != SANE_FRAME_GRAY && !rgb)
        return {};
    QImage img(w, lines, rgb ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    if (img.isNull())
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const int channels = rgb ? 3 : 1;
    for (int y = 0; y < lines; ++y) {
        const uchar* line = bytes + static_cast<qsizetype>(y) * bpl;
        uchar* out = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            int v[3] = {0, 0, 0};
            for (int c = 0; c < channels; ++c) {
                const int sample = x * channels + c;
                switch (p.depth) {
                case 1: {
                    // A set bit is black.
                    const bool set = line[sample / 8] & (0x80 >> (sample % 8));
                    v[c] = set ? 0 : 255;
                    break;
                }
                case 16: {
                    quint16 s16 = 0;
                    std::memcpy(&s16, line + 2 * sample, 2);
                    v[c] = s16 >> 8;
                    break;
                }
                default:
                    v[c] = line[sample];
                    break;
                }
            }
            if (rgb)
                reinterpret_cast<QRgb*>(out)[x] = qRgb(v[0], v[1], v[2]);
            else
                out[x] = static_cast<uchar>(v[0]);
        }
    }
    return img;
}

class SaneBackend : public ScannerBackend
{
public:
    SaneBackend()
        : m_ready(SaneLibrary::Acquire())
    {
    }
    ~SaneBackend() override
    {
        if (m_ready)
            SaneLibrary::Release();
    }

    QList<ScannerDevice> Devices() override
    {
        QList<ScannerDevice> list;
        const SANE_Device** devices = nullptr;
        if (!m_ready || sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD || !devices)
            return list;
        for (int i = 0; devices[i]; ++i) {
            const SANE_Device* d = devices[i];
            list.append({QString::fromLocal8Bit(d->name), QString::fromLocal8Bit(d->vendor),
                         QString::fromLocal8Bit(d->model), QString::fromLocal8Bit(d->type)});
        }
        return list;
    }

    ScanResult Scan(const QString& device, const QList<ScanOption>& options,
                    const std::function<bool(int)>& progress) override
    {
        ScanResult result;
        if (!m_ready) {
            result.status = QStringLiteral("SANE is not available");
            return result;
        }
        SANE_Handle h = nullptr;
        SANE_Status s = sane_open(device.toLocal8Bit().constData(), &h);
        if (s != SANE_STATUS_GOOD) {
            result.status = statusText(s);
            return result;
        }
        for (const ScanOption& o : options) {
            if (!setOption(h, o, result.status)) {
                sane_close(h);
                return result;
            }
        }
        // The device is read on a thread of its own; this thread keeps the
        // windows painted and asks whether to stop.
        std::atomic<bool> done{false};
        std::atomic<qint64> received{0};
        std::atomic<qint64> expected{0};
        SANE_Status status = SANE_STATUS_GOOD;
        SANE_Parameters params{};
        QByteArray data;
        std::thread worker([&] {
            status = sane_start(h);
            if (status == SANE_STATUS_GOOD)
                status = sane_get_parameters(h, &params);
            if (status == SANE_STATUS_GOOD) {
                if (params.lines > 0)
                    expected = static_cast<qint64>(params.lines) * params.bytes_per_line;
                QByteArray buffer(64 * 1024, Qt::Uninitialized);
                for (;;) {
                    SANE_Int len = 0;
                    status = sane_read(h, reinterpret_cast<SANE_Byte*>(buffer.data()),
                                       static_cast<SANE_Int>(buffer.size()), &len);
                    if (status != SANE_STATUS_GOOD)
                        break;
                    data.append(buffer.constData(), len);
                    received = data.size();
                }
            }
            done = true;
        });
        bool stopped = false;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!stopped && progress) {
                const qint64 e = expected;
                const int percent = e > 0 ? static_cast<int>(std::min<qint64>(100, received * 100 / e)) : 0;
                if (!progress(percent)) {
                    stopped = true;
                    // The one call SANE allows from another thread.
                    sane_cancel(h);
                }
            }
            if (done)
                loop.quit();
        });
        poll.start(30);
        if (!done)
            loop.exec();
        worker.join();
        sane_cancel(h);
        sane_close(h);

        if (status == SANE_STATUS_EOF) {
            result.image = toImage(params, data);
            if (result.image.isNull()) {
                result.status = QStringLiteral("unsupported picture format");
                return result;
            }
            result.kind = ScanResult::Picture;
        } else if (status == SANE_STATUS_CANCELLED || stopped) {
            result.kind = ScanResult::Cancelled;
        } else {
            result.status = statusText(status);
        }
        return result;
    }

private:
    bool m_ready = false;
};

} // namespace

std::unique_ptr<ScannerBackend> MakeSaneBackend()
{
    return std::make_unique<SaneBackend>();
}

} // namespace orma::media
