// Text measurement and picture decoding without fonts or files, for runtime tests: every
// character is 100 × 200 twips and every picture 10 × 10 pixels, unless it is made to fail.
#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/ui/graphics.h"

namespace arv::test {

class FakeTextMeasurer final : public ui::TextMeasurer {
public:
    ui::TextExtent measureText(const ui::FontSpec&, std::string_view text) override {
        return {100.0 * static_cast<double>(text.size()), 200.0};
    }
};

// Host paths put in `failing` cannot be decoded.
class FakePictureDecoder final : public ui::PictureDecoder {
public:
    std::shared_ptr<const ui::Picture> loadPicture(const std::string& hostPath,
                                                   std::string* error) override {
        if (failing.contains(hostPath)) {
            if (error) {
                *error = "cannot decode " + hostPath;
            }
            return nullptr;
        }
        return std::make_shared<ui::Picture>(10, 10);
    }

    std::set<std::string> failing;
};

} // namespace arv::test
