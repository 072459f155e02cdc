#include "backends/desktop/HtmlWebViews.h"

#include <SDL_image.h>

#include "backends/desktop/HtmlPage.h"
#include "backends/desktop/ImageHeader.h"
#include "backends/desktop/Sdl.h"
#include "core/Url.h"

namespace kuorimo {
namespace {

// A page is laid out within one frame, so one beyond these bounds counts as a failed load.
constexpr size_t kLargestPage = 64 << 10;
constexpr int kMostTags = 1000;
constexpr size_t kMostImages = 32;
constexpr int kLongestImageSide = 4096;
/// Of all a page's images together: as many as the largest one may have.
constexpr double kMostPagePixels = 1.0 * kLongestImageSide * kLongestImageSide;
/// A finger that has moved further than this, in stage units, scrolls and no longer taps.
constexpr double kTapSlop = 12;

bool fits(double width, double height) {
    return width >= 1 && height >= 1 && width <= kLongestImageSide && height <= kLongestImageSide;
}

/// A drawing is made at the size that its header was read to give, whatever its decoder reads there.
SDL_Surface* decode(const ImageHeader& header, SDL_RWops* bytes) {
    switch (header.kind) {
        case ImageHeader::Kind::Png:
            return IMG_LoadPNG_RW(bytes);
        case ImageHeader::Kind::Gif:
            return IMG_LoadGIF_RW(bytes);
        case ImageHeader::Kind::Jpeg:
            return IMG_LoadJPG_RW(bytes);
        case ImageHeader::Kind::Bmp:
            return IMG_LoadBMP_RW(bytes);
        case ImageHeader::Kind::Webp:
            return IMG_LoadWEBP_RW(bytes);
        case ImageHeader::Kind::Svg:
            return IMG_LoadSizedSVG_RW(bytes, static_cast<int>(std::ceil(header.width)),
                                       static_cast<int>(std::ceil(header.height)));
    }
    return nullptr;
}

/// Null for what is no image, or one too large or with more pixels than are left.
BitmapDataPtr decodeImage(const std::string& bytes, double pixelsLeft) {
    // A small file can declare a huge picture, which is refused before it takes that memory.
    const auto header = readImageHeader(bytes);
    if (!header || !fits(header->width, header->height) || header->width * header->height > pixelsLeft) return nullptr;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const sdl::Unique<SDL_Surface> decoded(decode(*header, file));
    SDL_RWclose(file);
    if (!decoded || !fits(decoded->w, decoded->h) || 1.0 * decoded->w * decoded->h > pixelsLeft) return nullptr;
    const sdl::Unique<SDL_Surface> image(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!image) return nullptr;
    const auto* pixels = static_cast<const uint32_t*>(image->pixels);
    return std::make_shared<BitmapData>(BitmapData{
        1.0 * image->w, 1.0 * image->h, {}, {pixels, pixels + static_cast<ptrdiff_t>(image->w) * image->h}, image->w});
}

/// One view. A load is complete once the page and its images have arrived.
class HtmlWebView : public WebView, public Owner {
public:
    HtmlWebView(Runtime& runtime, Http& http)
        : runtime_(runtime),
          http_(http),
          frame_(runtime.make<Sprite>(runtime)),
          sheet_(frame_->addChild(runtime.make<Sprite>(runtime))) {
        frame_->name = "webView";
        frame_->mask = Rect{};
        frame_->mouseChildren = false;
        // A CSS pixel is a stage unit, whatever the screen's density.
        frame_->scaleX = frame_->scaleY = 1 / runtime.systemLayer().scaleX;
        frame_->pressed.connect(*this, [this](const PointerEvent& event) { grip_ = {event.stage.y, sheet_.y}; });
        frame_->moved.connect(*this, [this](const PointerEvent& event) { drag(event.stage); });
        frame_->clicked.connect(*this, [this](const PointerEvent& event) { tap(event.stage); });
        frame_->released.connect(*this, [this] { dragged_ = std::exchange(grip_, {}).value_or(Grip{}).dragging; });
        frame_->rolledOut.connect(*this, [this] { grip_.reset(); });
        runtime.systemLayer().addChildAt(frame_, 0);
    }
    ~HtmlWebView() override { frame_->removeFromParent(); }

    void setViewPort(const Rect& pixels) override {
        frame_->x = pixels.x;
        frame_->y = pixels.y;
        frame_->mask = Rect{0, 0, pixels.width / frame_->scaleX, pixels.height / frame_->scaleY};
        paint();
    }
    void setVisible(bool visible) override { frame_->visible = visible; }
    std::string title() const override { return page_ ? page_->title() : ""; }
    std::string location() const override { return location_; }

    void loadURL(const std::string& url) override {
        calls_.clear();
        refusal_.cancel();
        if (Url::parse(url)) {
            calls_.push_back(http_.send({url}, [this, url](const HttpResponse& response) { onPage(url, response); }));
        } else {
            refusal_ = runtime_.timers.after(*this, 0, [this] { onError(); });
        }
    }

private:
    /// Where the finger and the sheet were at the press.
    struct Grip {
        double fingerY = 0, sheetY = 0;
        bool dragging = false;
    };

    void onPage(const std::string& url, const HttpResponse& response) {
        if (!response.ok() || response.body.size() > kLargestPage ||
            std::ranges::count(response.body, '<') > kMostTags) {
            return onError();
        }
        location_ = url;
        page_ = std::make_unique<HtmlPage>(runtime_, response.body);
        sheet_.y = 0;
        imagesAwaited_ = 0;
        pagePixels_ = 0;
        for (const auto& [source, image] : page_->images) fetchImage(source);
        if (imagesAwaited_ == 0) complete();
    }

    void fetchImage(const std::string& source) {
        const auto url = Url::resolve(location_, source);
        if (!Url::parse(url) || imagesAwaited_ == kMostImages) return;
        ++imagesAwaited_;
        calls_.push_back(http_.send({url}, [this, source](const HttpResponse& response) {
            if (response.ok()) {
                auto image = decodeImage(response.body, kMostPagePixels - pagePixels_);
                if (image) pagePixels_ += image->width * image->height;
                page_->images[source] = std::move(image);
            }
            if (--imagesAwaited_ == 0) complete();
        }));
    }

    void complete() {
        paint();
        onComplete();
    }

    void paint() {
        if (!page_) return;
        sheet_.removeAllChildren();
        pageHeight_ = page_->paint(sheet_, static_cast<int>(std::ceil(frame_->mask->width)),
                                   static_cast<int>(std::ceil(frame_->mask->height)));
        scrollTo(sheet_.y);
    }

    void scrollTo(double y) { sheet_.y = std::clamp(y, std::min(0.0, frame_->mask->height - pageHeight_), 0.0); }

    void drag(Point finger) {
        if (!grip_) return;
        const double distance = finger.y - grip_->fingerY;
        if (std::abs(distance) > kTapSlop) grip_->dragging = true;
        if (grip_->dragging) scrollTo(grip_->sheetY + distance);
    }

    void tap(Point finger) {
        const auto link = page_ && !dragged_ ? page_->linkAt(sheet_.globalToLocal(finger)) : std::nullopt;
        if (!link) return;
        const auto target = Url::resolve(location_, *link);
        if (Url::parse(target) && onLocationChanging(target)) loadURL(target);
    }

    Runtime& runtime_;
    Http& http_;
    std::shared_ptr<Sprite> frame_;
    /// The whole page, which slides behind the frame.
    Sprite& sheet_;
    std::unique_ptr<HtmlPage> page_;
    std::string location_;
    std::vector<Http::Call> calls_;
    Timer refusal_;
    size_t imagesAwaited_ = 0;
    double pagePixels_ = 0;
    int pageHeight_ = 0;
    std::optional<Grip> grip_;
    bool dragged_ = false;
};

}  // namespace

std::unique_ptr<WebView> HtmlWebViews::create() {
    return std::make_unique<HtmlWebView>(runtime_, http_);
}

}  // namespace kuorimo
