/*
 * Estimates the memory a chart scene takes by adding the item list's own storage to what a visitor
 * reports for each item in it. The figure comes from capacities and element counts, not from the
 * allocator, so block headers and rounding are left out.
 */
#pragma once

#include <cstddef>
#include <variant>

#include "chart/ChartScene.h"

namespace orma::bench {

// The storage of a scene: the items and what they hold on the heap (texts,
// points, path elements; shared pictures not counted).
inline std::size_t sceneBytes(const ChartScene& scene)
{
    // std::visit needs an overload here for every kind of item a SceneItem can hold; a kind
    // without one does not compile.
    struct Heap
    {
        std::size_t operator()(const SceneLine& l) const { return l.points.capacity() * sizeof(QPointF); }
        std::size_t operator()(const SceneFrame&) const { return 0; }
        std::size_t operator()(const SceneShape& s) const
        {
            // Elements in use, where points and texts count their reserved room.
            return s.path.elementCount() * sizeof(QPainterPath::Element);
        }
        std::size_t operator()(const SceneText& t) const
        {
            std::size_t bytes =
                (t.text.capacity() + t.font.capacity()) * sizeof(QChar) + t.lines.capacity() * sizeof(SceneTextLine);
            // The line array is counted above; each line's text is a block of its own.
            for (const SceneTextLine& line : t.lines)
                bytes += line.text.capacity() * sizeof(QChar);
            return bytes;
        }
        std::size_t operator()(const ScenePicture& p) const { return p.file.capacity() * sizeof(QChar); }
        std::size_t operator()(const SceneHtmlBlock& b) const
        {
            return (b.title.capacity() + b.titleFont.capacity() + b.description.capacity() +
                    b.descriptionFont.capacity()) *
                   sizeof(QChar);
        }
    };
    std::size_t bytes = scene.items.capacity() * sizeof(SceneItem);
    for (const SceneItem& item : scene.items)
        bytes += std::visit(Heap{}, item);
    return bytes;
}

} // namespace orma::bench
