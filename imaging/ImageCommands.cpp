#include "imaging/ImageCommands.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/imagefile/LoadBitmap.h"
#include "platform/types/Errors.h"
#include "platform/types/NumberFormat.h"
#include "platform/types/Translation.h"
#include "platform/types/Waiting.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a load runs before the panel shows how far it has come, and how often it then says so
// anew.
constexpr auto ProgressAfter = std::chrono::milliseconds(500);
constexpr auto ProgressEvery = std::chrono::milliseconds(100);

void ClearImagePanel(ImagePanel panel) {
    panel.g2.Clear(panel.pictureBox2.BackColor());
}

Size PanelSize(ImagePanel panel) {
    return {panel.pictureBox2.width(), panel.pictureBox2.height()};
}

// What a load shows while it runs, told from the thread that receives the rows: the part of the
// picture the panel shows, as the command shows it (through `map`, if any), cleared first, as soon
// as it has arrived, each coarser early picture of it before that, and how far the load has come
// once it has taken longer than half a second. Each showing runs on the window's thread with its
// own copy of what it shows, since the image may be gone by then.
class LoadShowing {
public:
    // Made on the window's thread, which alone may ask the panel its size.
    LoadShowing(ImagePanel panel, std::optional<PixelMap> map)
        : panel_(panel), panelSize_(PanelSize(panel)), map_(map), start_(Clock::now()) {}

    // The panel's part of the picture: the file's own pixels, or an early picture of them.
    void CornerArrived(const Bitmap& corner) const {
        auto shown = std::make_shared<Bitmap>(corner.TopLeft(panelSize_));
        if (map_) {
            FilterImage(*shown, *map_);
        }
        RunOnWindowThread([panel = panel_, shown = std::shared_ptr<const Bitmap>(shown)] {
            ClearImagePanel(panel);
            panel.g2.DrawImage(*shown, 0, 0);
        });
    }

    void RowsArrived(const Bitmap& image, std::int32_t rowsSoFar) {
        const double done = static_cast<double>(rowsSoFar) / image.Height();
        ShowProgress(done, [done] {
            return FillIn(
                Translate("ImageCommands",
                          "Loading “%1”: %2% of its rows have arrived. Escape stops it."),
                {PictureFileName,
                 WholeNumber(static_cast<std::int64_t>(done * 100), UserNumberFormat())});
        });
    }

    // A progressive JPEG's scans, which all come before its first row.
    void ScansRead(std::int32_t read, std::int32_t all) {
        ShowProgress(static_cast<double>(read) / all, [read, all] {
            return FillIn(
                Translate("ImageCommands",
                          "Loading “%1”: %2 of its %3 scans have been read. Escape stops it."),
                {PictureFileName, WholeNumber(read, UserNumberFormat()),
                 WholeNumber(all, UserNumberFormat())});
        });
    }

private:
    // Shows how far the load has come, `done` of the bar, and has the panel's hint and
    // description say it in the words `describe` gives, on the window's thread.
    void ShowProgress(double done, std::function<std::string()> describe) {
        const Clock::time_point now = Clock::now();
        if (now - start_ < ProgressAfter || now - lastProgress_ < ProgressEvery) {
            return;
        }
        lastProgress_ = now;
        RunOnWindowThread([panel = panel_, done, describe = std::move(describe)] {
            panel.pictureBox2.ShowProgress(done);
            panel.pictureBox2.SetPointedHint(
                [description = describe()](std::optional<Point>) { return description; });
        });
    }

    ImagePanel panel_;
    Size panelSize_;
    std::optional<PixelMap> map_;
    Clock::time_point start_;
    Clock::time_point lastProgress_;
};

// Ends a load's showing, whichever way the command ends: no progress shown, the panel described
// as it is, and, should the load fail, the panel as a failed load leaves it (the command's `kept`
// pixels; none: cleared), whatever of the picture it showed meanwhile.
class LoadEnding {
public:
    // Made before the load lets the earlier picture go, so that it knows whether `kept` holds
    // one.
    LoadEnding(ImagePanel panel, std::optional<Bitmap> kept)
        : panel_(panel),
          kept_(std::move(kept)),
          keptPicture_(kept_ && (panel.shownAs.has_value() || panel.earlierCorner)) {}
    ~LoadEnding() {
        panel_.pictureBox2.ShowProgress(std::nullopt);
        if (!succeeded_) {
            kept_ ? panel_.pictureBox2.Restore(*kept_) : ClearImagePanel(panel_);
        }
        panel_.earlierCorner = !succeeded_ && keptPicture_;
        DescribeImagePanel(panel_);
        if (succeeded_) {
            panel_.pictureBox2.AnnounceHint();  // which picture shows, its size and its filter
        }
    }
    LoadEnding(const LoadEnding&) = delete;
    LoadEnding& operator=(const LoadEnding&) = delete;

    void Succeeded() { succeeded_ = true; }

private:
    ImagePanel panel_;
    std::optional<Bitmap> kept_;
    bool keptPicture_;
    bool succeeded_ = false;
};

// Loads the picture into obrazok, handing each run of rows to `take` (on the thread that receives
// them); what the panel shows of it meanwhile goes through `map`, if any, as `take` will put the
// rows.
void LoadPicture(ImagePanel panel, std::optional<PixelMap> map,
                 const std::function<void(Bitmap&, std::int32_t, std::int32_t)>& take) {
    // The previous image is never shown again (the panel keeps its own pixels), so it is let go
    // before the file is read: a large photo never needs two image buffers at once.
    panel.shownAs.reset();
    panel.earlierCorner = false;
    panel.obrazok = Bitmap();
    panel.fileCorner = Bitmap();
    DescribeImagePanel(panel);
    LoadShowing showing(panel, map);
    try {
        panel.obrazok = LoadBitmap(
            PictureFileName,
            {.corner = PanelSize(panel),
             .cornerArrived = [&](const Bitmap& corner) { showing.CornerArrived(corner); },
             .earlyPicture = [&](const Bitmap& corner) { showing.CornerArrived(corner); },
             .rowsArrived =
                 [&](Bitmap& image, std::int32_t first, std::int32_t count) {
                     take(image, first, count);
                     showing.RowsArrived(image, first + count);
                 },
             .scansRead = [&](std::int32_t read,
                              std::int32_t all) { showing.ScansRead(read, all); }});
    } catch (const ImageLoadError& error) {
        // The loader names the file as it was asked for; the learner also needs to know where
        // that is, and what would put it right.
        throw ImageLoadError(
            Lines({error.what(),
                   FillIn(Translate("ImageCommands",
                                    "ColourLab looks for %1 in the working directory, %2. Put a "
                                    "picture named %1 there, then try again."),
                          {PictureFileName, PictureFolder()})}));
    }
}

void ShowImage(ImagePanel panel, ShownAs shown) {
    panel.shownAs = shown;
    panel.g2.DrawImage(panel.obrazok, 0, 0);
}

}  // namespace

std::string PictureFolder() {
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    if (error) {
        return Translate("ImageCommands", "a folder that no longer exists");
    }
    const char* home = std::getenv("HOME");
    const std::string_view homeFolder = home != nullptr ? home : "";
    if (homeFolder.empty() || homeFolder == "/" || !folder.starts_with(homeFolder)) {
        return folder;
    }
    const std::string_view rest = std::string_view(folder).substr(homeFolder.size());
    if (!rest.empty() && rest.front() != '/') {
        return folder;  // a folder beside the home folder whose name only begins the same
    }
    std::string shown(1, '~');
    shown.append(rest);
    return shown;
}

void OpenCommand(ImagePanel panel) {
    ClearImagePanel(panel);
    LoadEnding ending(panel, std::nullopt);
    LoadPicture(panel, std::nullopt, [](Bitmap&, std::int32_t, std::int32_t) {});
    // The corner shown while the file loaded goes first: drawn over it, a partly transparent
    // pixel would be blended twice.
    ClearImagePanel(panel);
    ShowImage(panel, ShownAs::Unchanged);
    ending.Succeeded();
}

void FilteredImageCommand(ImagePanel panel, PixelMap map, ShownAs shown) {
    LoadEnding ending(panel, panel.pictureBox2.Kept());
    // The file's own colours of the corner the panel shows, kept before the rows are filtered.
    Bitmap fileCorner;
    const Size corner = PanelSize(panel);  // asked here: the rows come on another thread
    LoadPicture(panel, map, [&](Bitmap& image, std::int32_t first, std::int32_t count) {
        if (fileCorner.Pixels().empty()) {
            fileCorner = Bitmap::WithUnsetPixels(std::min(image.Width(), corner.width),
                                                 std::min(image.Height(), corner.height));
        }
        for (std::int32_t y = first; y < std::min(first + count, fileCorner.Height()); ++y) {
            std::memcpy(fileCorner.ScanLine(y), image.ScanLine(y),
                        static_cast<std::size_t>(fileCorner.Width()) * sizeof(std::uint32_t));
        }
        const auto width = static_cast<std::size_t>(image.Width());
        FilterPixels({image.ScanLine(first), width * static_cast<std::size_t>(count)}, map);
    });
    ClearImagePanel(panel);
    panel.fileCorner = std::move(fileCorner);
    ShowImage(panel, shown);
    ending.Succeeded();
}

// The hint reads the picture as it is whenever it shows, and the panel shows the picture one
// pixel per image pixel from its top-left corner. Setting it afresh tells screen readers of a
// changed description.
void DescribeImagePanel(ImagePanel panel) {
    panel.pictureBox2.SetPointedHint([panel](std::optional<Point> pointer) {
        const std::optional<PanelPicture> picture = PictureOnPanel(panel);
        if (!picture && panel.earlierCorner) {
            return Translate("ImageCommands",
                             "The panel still shows the corner of the earlier picture, as the last "
                             "BW or Sepia left it: it could not read its file, or was stopped. "
                             "Those pixels are no longer held, so there is no pixel to read out, "
                             "no picture to see whole and none to copy. Open, BW or Sepia reads "
                             "the file again.");
        }
        return ImagePanelReadout(picture, pointer, UserNumberFormat());
    });
}

std::optional<PanelPicture> PictureOnPanel(ImagePanel panel) {
    if (!panel.shownAs) {
        return std::nullopt;
    }
    return PanelPicture{PictureFileName, *panel.shownAs, panel.obrazok, panel.fileCorner,
                        panel.pictureBox2.BackColor()};
}
