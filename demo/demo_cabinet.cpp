// The demo's upright cabinet: the side profile extruded across the width, the screen and the
// marquee set into their frames, a joystick and three buttons on the control panel.
#include "demo/demo_cabinet.h"

#include <cmath>
#include <cstddef>

namespace arv::demo {

namespace {

using Vec3 = std::array<float, 3>;

struct ProfilePoint {
    float z;
    float y;
};

constexpr float kHalfWidth = 0.33f;
constexpr float kDepthCentre = 0.02f; // the profile's middle in z, moved to the pivot

// The side profile, anticlockwise with z to the right and y up, from the back of the floor.
constexpr ProfilePoint kProfile[] = {
    {-0.40f, 0.00f}, {0.28f, 0.00f}, {0.28f, 0.78f},  {0.44f, 0.86f},
    {0.44f, 0.94f},  {0.16f, 1.04f}, {0.12f, 1.10f},  {0.00f, 1.56f},
    {0.18f, 1.62f},  {0.18f, 1.86f}, {-0.40f, 1.86f},
};
constexpr std::size_t kScreenEdge = 6;  // from point 6 to point 7
constexpr std::size_t kMarqueeEdge = 8; // from point 8 to point 9
constexpr std::size_t kPanelEdge = 4;   // from point 4 to point 5

constexpr std::array<float, 4> kBlack{0.09f, 0.09f, 0.1f, 1};
constexpr std::array<float, 4> kSideBlue{0.12f, 0.24f, 0.72f, 1};
constexpr std::array<float, 4> kPanelGrey{0.26f, 0.26f, 0.29f, 1};
constexpr std::array<float, 4> kWhite{1, 1, 1, 1};
constexpr std::array<float, 4> kRed{0.75f, 0.05f, 0.04f, 1};
constexpr std::array<float, 4> kYellow{0.85f, 0.65f, 0.05f, 1};

Vec3 point(float x, const ProfilePoint& p) {
    return {x, p.y, p.z - kDepthCentre};
}

Vec3 minus(const Vec3& a, const Vec3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float dot(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec3 normalised(const Vec3& v) {
    const float length = std::sqrt(dot(v, v));
    return {v[0] / length, v[1] / length, v[2] / length};
}

// One triangle, wound anticlockwise seen from the side `normal` points to.
void triangle(GlbMesh& mesh, GlbVertex a, GlbVertex b, GlbVertex c, const Vec3& normal) {
    if (dot(cross(minus(b.position, a.position), minus(c.position, a.position)), normal) < 0) {
        std::swap(b, c);
    }
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (GlbVertex* vertex : {&a, &b, &c}) {
        vertex->normal = normal;
        mesh.vertices.push_back(*vertex);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

// A flat quad from corners in order round its edge, with texture coordinates given.
void quad(GlbMesh& mesh, const std::array<GlbVertex, 4>& corners, const Vec3& normal) {
    triangle(mesh, corners[0], corners[1], corners[2], normal);
    triangle(mesh, corners[0], corners[2], corners[3], normal);
}

Vec3 edgeNormal(const ProfilePoint& a, const ProfilePoint& b) {
    return normalised({0, -(b.z - a.z), b.y - a.y});
}

// The strip of the edge from point `index` to the next, across the cabinet, set `inset` in
// from its ends and sides and lifted `lift` off the surface; u runs left to right seen from
// outside, v from the picture's top.
void edgeStrip(GlbMesh& mesh, std::size_t index, float inset, float lift) {
    const ProfilePoint& from = kProfile[index];
    const ProfilePoint& to = kProfile[(index + 1) % std::size(kProfile)];
    const Vec3 normal = edgeNormal(from, to);
    const float length = std::hypot(to.z - from.z, to.y - from.y);
    const float along = length > 0 ? inset / length : 0;
    const auto at = [&](float share) {
        return ProfilePoint{from.z + (to.z - from.z) * share + normal[2] * lift,
                            from.y + (to.y - from.y) * share + normal[1] * lift};
    };
    const ProfilePoint low = at(along);
    const ProfilePoint high = at(1 - along);
    const float left = -kHalfWidth + inset;
    const float right = kHalfWidth - inset;
    quad(mesh,
         {GlbVertex{point(left, low), {}, {0, 1}}, GlbVertex{point(right, low), {}, {1, 1}},
          GlbVertex{point(right, high), {}, {1, 0}}, GlbVertex{point(left, high), {}, {0, 0}}},
         normal);
}

bool insideTriangle(const ProfilePoint& p, const ProfilePoint& a, const ProfilePoint& b,
                    const ProfilePoint& c) {
    const auto side = [&](const ProfilePoint& from, const ProfilePoint& to) {
        return (to.z - from.z) * (p.y - from.y) - (to.y - from.y) * (p.z - from.z);
    };
    return side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0;
}

// The profile cut into triangles by clipping ears; it is anticlockwise and simple.
std::vector<std::array<std::size_t, 3>> profileTriangles() {
    std::vector<std::size_t> left;
    for (std::size_t index = 0; index < std::size(kProfile); ++index) {
        left.push_back(index);
    }
    std::vector<std::array<std::size_t, 3>> triangles;
    while (left.size() > 3) {
        for (std::size_t at = 0; at < left.size(); ++at) {
            const std::size_t a = left[(at + left.size() - 1) % left.size()];
            const std::size_t b = left[at];
            const std::size_t c = left[(at + 1) % left.size()];
            const ProfilePoint &pa = kProfile[a], &pb = kProfile[b], &pc = kProfile[c];
            const float turn = (pb.z - pa.z) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.z - pa.z);
            bool ear = turn > 0;
            for (std::size_t other : left) {
                ear = ear && (other == a || other == b || other == c ||
                              !insideTriangle(kProfile[other], pa, pb, pc));
            }
            if (ear) {
                triangles.push_back({a, b, c});
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            }
        }
    }
    triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

GlbMesh sidePanel(const std::string& name, float x) {
    GlbMesh mesh{name, kSideBlue, {}, {}};
    const Vec3 normal{x < 0 ? -1.0f : 1.0f, 0, 0};
    const auto vertex = [&](std::size_t index) {
        const ProfilePoint& p = kProfile[index];
        return GlbVertex{point(x, p), {}, {(p.z + 0.40f) / 0.84f, 1 - p.y / 1.86f}};
    };
    for (const auto& corners : profileTriangles()) {
        triangle(mesh, vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), normal);
    }
    return mesh;
}

// An axis-aligned box standing on the control panel at (x, z along the panel's top edge).
void box(GlbMesh& mesh, const Vec3& low, const Vec3& high) {
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::array<GlbVertex, 4> corners{};
            for (int corner = 0; corner < 4; ++corner) {
                Vec3 position{};
                position[axis] = sign < 0 ? low[axis] : high[axis];
                position[u] = (corner == 1 || corner == 2) ? high[u] : low[u];
                position[v] = corner >= 2 ? high[v] : low[v];
                corners[corner].position = position;
            }
            const Vec3 normal{axes[axis][0] * sign, axes[axis][1] * sign, axes[axis][2] * sign};
            quad(mesh, corners, normal);
        }
    }
}

// The height of the control panel's top at depth z (profile points 4 to 5).
float panelTopAt(float z) {
    const ProfilePoint& front = kProfile[kPanelEdge];
    const ProfilePoint& back = kProfile[kPanelEdge + 1];
    return front.y + (back.y - front.y) * (z - front.z) / (back.z - front.z);
}

std::vector<GlbMesh> controls() {
    GlbMesh stick{"control_stick", kRed, {}, {}};
    GlbMesh buttons{"control_buttons", kYellow, {}, {}};
    const float z = 0.32f;
    const float y = panelTopAt(z);
    box(stick, {-0.18f, y - 0.02f, z - kDepthCentre - 0.012f},
        {-0.156f, y + 0.07f, z - kDepthCentre + 0.012f});
    box(stick, {-0.19f, y + 0.07f, z - kDepthCentre - 0.022f},
        {-0.146f, y + 0.11f, z - kDepthCentre + 0.022f});
    for (int button = 0; button < 3; ++button) {
        const float x = 0.02f + 0.08f * static_cast<float>(button);
        box(buttons, {x, y - 0.02f, z - kDepthCentre - 0.025f},
            {x + 0.045f, y + 0.018f, z - kDepthCentre + 0.02f});
    }
    return {stick, buttons};
}

} // namespace

std::vector<GlbMesh> uprightCabinet() {
    GlbMesh body{"body", kBlack, {}, {}};
    GlbMesh panel{"control_panel", kPanelGrey, {}, {}};
    for (std::size_t edge = 0; edge < std::size(kProfile); ++edge) {
        edgeStrip(edge == kPanelEdge ? panel : body, edge, 0, 0);
    }
    GlbMesh screen{"screen", kWhite, {}, {}};
    edgeStrip(screen, kScreenEdge, 0.035f, 0.004f);
    GlbMesh marquee{"marquee", kWhite, {}, {}};
    edgeStrip(marquee, kMarqueeEdge, 0.02f, 0.004f);
    std::vector<GlbMesh> meshes{body,
                                panel,
                                screen,
                                marquee,
                                sidePanel("side_left", -kHalfWidth),
                                sidePanel("side_right", kHalfWidth)};
    for (GlbMesh& part : controls()) {
        meshes.push_back(std::move(part));
    }
    return meshes;
}

bool writeUprightCabinet(const std::string& path) {
    return writeGlb(path, uprightCabinet());
}

} // namespace arv::demo
