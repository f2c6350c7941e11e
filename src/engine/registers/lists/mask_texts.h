#pragma once

#include "engine/shell/format.h"

#include <QString>

#include <bit>
#include <unordered_map>

namespace lekha::registers {

// "#,##,###.00" texts, made once for each amount a list shows: lines repeat their rates.
class MaskTexts {
public:
    const QString& operator()(double amount)
    {
        const auto key = std::bit_cast<quint64>(amount);
        auto it = m_texts.find(key);
        if (it == m_texts.end())
            it = m_texts.emplace(key, format::threesMaskText(amount)).first;
        return it->second;
    }

private:
    std::unordered_map<quint64, QString> m_texts;
};

}  // namespace lekha::registers
