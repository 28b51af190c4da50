/*
 * Gathers PNGs into captioned grid images, and can also burn a caption into a single PNG. The
 * folder's pictures are listed, sorted and cut into runs of at most forty, and each run is
 * decoded, scaled into cells and drawn to a render target that is saved as one sheet. Captioning
 * one picture takes the same route at full size and writes back over its source. Both share the
 * label drawing, which has to happen between the renderer's Begin and End.
 */
#include "ContactSheet.h"

#include "platform/render/Font.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr int kCellWidth = 480;
constexpr int kLabelHeight = 34;
constexpr int kColumns = 4;
// A sheet stays within what a drawing target can hold: ten rows of four.
constexpr std::size_t kPerSheet = 40;

// The dark strip goes down first so the text stays readable over it. The text is laid out against
// the box's size alone, then moved into place by the box's corner.
void DrawLabel(engine::Renderer2D& renderer, const std::string& text, const engine::Rect& box)
{
    renderer.DrawRect(box, engine::Color::Rgb(0x0B0E13, 0.78f));
    engine::TextSettings settings;
    settings.pixelSize = 22;
    settings.box = box.max - box.min;
    settings.vertical = engine::VerticalAlign::Middle;
    settings.horizontal = engine::HorizontalAlign::Center;
    settings.color = engine::Color::Rgb(0xECEFF4);
    renderer.DrawText(engine::LayoutText(engine::Fonts::Body(), text, settings), box.min);
}
} // namespace

namespace
{
/// One sheet of `pictures`, written to `path`.
void WriteSheet(const std::vector<fs::path>& pictures, const fs::path& path)
{
    // `pictures` must not be empty: zero columns would divide by zero in the next line. Fewer than
    // four pictures narrow the sheet, and a part-filled row counts as a whole one: 5 pictures give
    // (5 + 3) / 4 = 2 rows.
    const int columns = std::min<int>(kColumns, static_cast<int>(pictures.size()));
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    // Cells keep the first picture's shape.
    auto first = engine::Texture::FromPng(pictures.front().string());
    // A 1280x720 first picture gives 480 * 720 / 1280 = 270.
    const int cellHeight = kCellWidth * first->Height() / std::max(1, first->Width());
    const int gap = 12;
    // One gap before each cell and one after the last, so four columns make 4 * 492 + 12 = 1980
    // pixels.
    glm::ivec2 size{columns * (kCellWidth + gap) + gap, rows * (cellHeight + kLabelHeight + gap) + gap};

    engine::RenderTarget target(size.x, size.y);
    engine::Renderer2D renderer;
    renderer.Begin(size, &target);
    renderer.Clear(engine::Color::Rgb(0x151A22));
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        glm::vec2 at{gap + column * (kCellWidth + gap), gap + row * (cellHeight + kLabelHeight + gap)};
        auto texture = engine::Texture::FromPng(pictures[i].string());
        // Fit inside the cell, keeping the picture's own shape.
        float scale = std::min(static_cast<float>(kCellWidth) / texture->Width(),
                               static_cast<float>(cellHeight) / texture->Height());
        glm::vec2 fitted{texture->Width() * scale, texture->Height() * scale};
        // Half the spare room on each side centres a picture of another shape.
        glm::vec2 offset = (glm::vec2(kCellWidth, cellHeight) - fitted) / 2.0f;
        renderer.DrawTexture(*texture, engine::Rect{at + offset, at + offset + fitted});
        DrawLabel(renderer, pictures[i].stem().string(),
                  engine::Rect{at + glm::vec2(0, cellHeight),
                               at + glm::vec2(kCellWidth, cellHeight + kLabelHeight)});
    }
    renderer.End();
    renderer.SaveScreenshot(path.string());
}
} // namespace

int WriteContactSheet(const std::string& folder)
{
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png")
            pictures.push_back(entry.path());
    // Directory iteration has no set order.
    std::sort(pictures.begin(), pictures.end());
    if (pictures.empty())
        return 0;
    const fs::path beside = fs::path(folder).parent_path();
    const std::string name = fs::path(folder).filename().string();
    // Rounds up: 85 pictures make three sheets, the last holding 5.
    const std::size_t pages = (pictures.size() + kPerSheet - 1) / kPerSheet;
    for (std::size_t page = 0; page < pages; ++page)
    {
        const auto from = pictures.begin() + static_cast<std::ptrdiff_t>(page * kPerSheet);
        const auto to =
            pictures.begin() + static_cast<std::ptrdiff_t>(std::min(pictures.size(), (page + 1) * kPerSheet));
        const std::string file = pages == 1 ? name + ".png" : name + "_" + std::to_string(page + 1) + ".png";
        WriteSheet({from, to}, beside / file);
    }
    return static_cast<int>(pictures.size());
}

void LabelPicture(const std::string& path, const std::string& label)
{
    auto texture = engine::Texture::FromPng(path);
    glm::ivec2 size{texture->Width(), texture->Height()};
    engine::RenderTarget target(size.x, size.y);
    engine::Renderer2D renderer;
    renderer.Begin(size, &target);
    renderer.Clear(engine::Color::Clear());
    renderer.DrawTexture(*texture, engine::Rect{{0, 0}, glm::vec2(size)});
    // The strip covers the picture's lowest 40 pixels, so the image keeps its size.
    DrawLabel(renderer, label, engine::Rect{{0, static_cast<float>(size.y - 40)}, glm::vec2(size)});
    renderer.End();
    renderer.SaveScreenshot(path);
}
