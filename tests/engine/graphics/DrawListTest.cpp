/*
 * Checks how a draw list orders and groups geometry, without opening a display. Each test adds
 * triangles tagged with a marker in their x position, calls Build, and then reads the markers back
 * through the index buffer. The list is only read after Build, because that is when sorting and
 * batching have taken effect.
 */
#include <gtest/gtest.h>

#include "engine/graphics/DrawList.h"

namespace Testing {
namespace {

using Engine::DrawList;
using Engine::SortKey;

/// Stand-ins: the list only compares their addresses.
const auto* materialA = reinterpret_cast<const Engine::Material*>(0x10);
const auto* materialB = reinterpret_cast<const Engine::Material*>(0x20);
const auto* textureA = reinterpret_cast<const Engine::Texture*>(0x30);

// The indices written here count from 0 within the triangle's own mesh, yet Drawn uses them on the
// whole vertex array, so the list must shift them by the mesh's first vertex.
void AddTriangle(DrawList& list, const Engine::Material* material, SortKey key, float marker) {
    const DrawList::Mesh mesh = list.Add(material, textureA, key, 3, 3);
    for (std::uint32_t i = 0; i < 3; ++i) {
        mesh.Vertices[i].Position = {marker, 0, 0};
        mesh.Indices[i] = i;
    }
}

/// The markers of the triangles in drawing order.
std::vector<float> Drawn(const DrawList& list) {
    std::vector<float> markers;
    // One marker per three indices is enough, since all corners of a triangle carry the same one.
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        markers.push_back(list.Vertices()[list.Indices()[i]].Position.x);
    }
    return markers;
}

TEST(DrawListTest, SortsByKeyAndKeepsTheOrderOfEqualOnes) {
    DrawList list;
    AddTriangle(list, materialA, {1, 0, 0}, 1);
    AddTriangle(list, materialA, {0, 5, 0}, 2);
    AddTriangle(list, materialA, {0, 5, 3}, 3);
    AddTriangle(list, materialA, {0, 5, 0}, 4);
    AddTriangle(list, materialA, {0, -1, 0}, 5);
    list.Build();
    // Keys compare field by field: the first two ascend, the third descends. So {0, -1, 0} leads,
    // {0, 5, 3} precedes the two {0, 5, 0}, which stay in the order added (2, 4), and {1, 0, 0}
    // ends.
    EXPECT_EQ(Drawn(list), (std::vector<float>{5, 3, 2, 4, 1}));
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].IndexCount, 15u);
}

TEST(DrawListTest, BatchesBreakWhereStateChanges) {
    DrawList list;
    AddTriangle(list, materialA, {}, 1);
    AddTriangle(list, materialA, {}, 2);
    AddTriangle(list, materialB, {}, 3);
    list.SetScissor(Engine::Rect{0, 0, 10, 10});
    AddTriangle(list, materialB, {}, 4);
    list.SetScissor(std::nullopt);
    AddTriangle(list, materialB, {}, 5);
    list.Build();
    ASSERT_EQ(list.Batches().size(), 4u);
    // Triangles 1 and 2 share all state and merge into 6 indices; the new material, the scissor
    // and its removal each start another batch.
    const std::uint32_t counts[] = {6, 3, 3, 3};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(list.Batches()[i].IndexCount, counts[i]) << i;
    // A batch holds an index into the list's scissors, or -1 for none.
    EXPECT_EQ(list.Batches()[2].Scissor, 0);
    EXPECT_EQ(list.Batches()[3].Scissor, -1);
    EXPECT_EQ(list.Batches()[1].FirstIndex, 6u);
}

TEST(DrawListTest, ClearingKeepsTheMemory) {
    DrawList list;
    for (int i = 0; i < 100; ++i) AddTriangle(list, materialA, {0, i % 7, 0}, static_cast<float>(i));
    list.Build();
    const Engine::Vertex* vertices = list.Vertices().data();
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    for (int i = 0; i < 100; ++i) AddTriangle(list, materialA, {0, i % 7, 0}, static_cast<float>(i));
    list.Build();
    // An equal address shows that the second, equally large fill reused the buffer instead of
    // allocating.
    EXPECT_EQ(list.Vertices().data(), vertices);
    EXPECT_EQ(list.Indices().size(), 300u);
}

}  // namespace
}  // namespace Testing
