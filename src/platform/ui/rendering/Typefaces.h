#pragma once

#include "platform/runtime/OnePerRun.h"

#include <QFont>

#include <map>
#include <string_view>

namespace tavik {

enum class FontWeight { Normal, Bold };

/// Resolves the family names that styles use to font files embedded in the executable.
class Typefaces : public OnePerRun<Typefaces> {
public:
    ~Typefaces();

    void add(std::string_view family, FontWeight weight, const QString& file);

    /// An unhinted font, fit for scaling. A family without the given weight answers with the one it has.
    static QFont font(std::string_view family, FontWeight weight = FontWeight::Normal);

private:
    const QFont& load(const QString& file);

    std::map<std::string_view, std::map<FontWeight, QString>> files;
    std::map<QString, QFont> loaded;
};

} // namespace tavik
