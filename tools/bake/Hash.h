/// A SHA-256 digest built up piece by piece: what stamps and the render cache are keyed by.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Bake {

class Hash {
public:
    Hash();
    ~Hash();
    Hash(Hash&&) noexcept;
    Hash& operator=(Hash&&) noexcept;

    /// Each piece is framed by its length, so that ("ab", "c") and ("a", "bc") differ.
    Hash& Add(std::string_view piece);

    /// 64 lower-case hex digits. The hash starts again afterwards.
    std::string Hex();

    /// The digest of one piece of text.
    static std::string Of(std::string_view content);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Bake
