/*
 * Builds QR codes with libqrencode and copies the module grid into a QrCode, marking a module dark
 * where the low bit of its byte is set. screenCode prefers level M and falls back to level L.
 */
#include "qrcode/qr_code.h"

#include <qrencode.h>

#include <memory>
#include <string>

namespace trevanos {

std::optional<QrCode> qrCode(std::string_view text, QrLevel level)
{
    // Empty text never produces a code.
    if (text.empty())
        return std::nullopt;
    const std::string data(text);
    // Mixed modes (digits, capitals, bytes) where they save modules; case kept.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> made(
        QRcode_encodeString(data.c_str(), 0, level == QrLevel::L ? QR_ECLEVEL_L : QR_ECLEVEL_M, QR_MODE_8, 1),
        &QRcode_free);
    if (!made)
        return std::nullopt;
    QrCode code;
    code.size = made->width;
    code.level = level;
    code.dark.resize(static_cast<std::size_t>(code.size) * code.size);
    for (std::size_t k = 0; k < code.dark.size(); ++k)
        code.dark[k] = (made->data[k] & 1) != 0;
    return code;
}

std::optional<QrCode> screenCode(std::string_view text, int mostModules)
{
    std::optional<QrCode> code = qrCode(text, QrLevel::M);
    // If level L also fails, the M code is returned as it is, even when it is too wide, or nothing
    // if M failed too.
    if (!code || code->modulesWithQuietZone() > mostModules)
        if (std::optional<QrCode> smaller = qrCode(text, QrLevel::L))
            return smaller;
    return code;
}

}  // namespace trevanos
