// The dressed, turned and lit cabinet over its backdrop.
#include "platform/sdl/cabinet_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arv::sdl {

namespace {

// Each box pixel is drawn from 2 × 2 samples, so the model's edges are smooth.
constexpr int kSamples = 2;
// The camera looks slightly down on the cabinet, from three and a half of its radii away.
constexpr float kElevationDegrees = 14.0f;
// Every bounding-box corner lies exactly one radius from the centre, so at 3.5 radii every depth
// stays at least 2.5 radii, always positive.
constexpr float kDistanceInRadii = 3.5f;
// The share of the box the turning model may fill.
constexpr float kFill = 0.92f;
// Lit light is ambient + diffuse·max(0, cosine). A face turned fully to the light gets 1.10,
// slightly brightened, with shade capping channels at 255.
constexpr float kAmbient = 0.38f;
constexpr float kDiffuse = 0.72f;
// Where the light comes from, seen from the camera: upper left, in front.
constexpr float kLight[3] = {-0.5f, 0.6f, 0.62f};
// A screen with no picture is dark glass.
constexpr std::uint32_t kDarkScreen = 0xFF101418;

// Converts degrees to radians in double precision, then narrows the result to float.
float radians(double degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

// Precomputes the cosines and sines of the turn and of the fixed elevation, so apply costs only
// multiplications per vertex.
struct Turn {
    float cosine;
    float sine;
    float elevationCosine;
    float elevationSine;

    explicit Turn(double angleDegrees)
        : cosine(std::cos(radians(angleDegrees))), sine(std::sin(radians(angleDegrees))),
          elevationCosine(std::cos(radians(kElevationDegrees))),
          elevationSine(std::sin(radians(kElevationDegrees))) {}

    // Camera space: x right, y up, t towards the viewer.
    void apply(float x, float y, float z, float& outX, float& outY, float& outT) const {
        // Turns about the vertical axis by the angle, then tilts about the x axis by the
        // elevation.
        const float turnedX = x * cosine + z * sine;
        const float turnedZ = -x * sine + z * cosine;
        outX = turnedX;
        outY = y * elevationCosine - turnedZ * elevationSine;
        outT = y * elevationSine + turnedZ * elevationCosine;
    }
};

// The normal is turned like the positions and dotted with the normalised light. The light stays
// fixed relative to the camera while the model turns. For a unit normal the result is the cosine
// of the angle between them.
float lightDot(const Turn& turn, const std::array<float, 3>& normal) {
    float x = 0;
    float y = 0;
    float t = 0;
    turn.apply(normal[0], normal[1], normal[2], x, y, t);
    const float length =
        std::sqrt(kLight[0] * kLight[0] + kLight[1] * kLight[1] + kLight[2] * kLight[2]);
    return (x * kLight[0] + y * kLight[1] + t * kLight[2]) / length;
}

// Marquee and screen are drawn at light 1 whichever way they face.
bool glows(CabinetSurface surface) {
    return surface == CabinetSurface::Marquee || surface == CabinetSurface::Screen;
}

// Rounded mean of the four samples per channel. Example: red samples 255, 255, 0, 0 give (510 + 2)
// / 4 = 128. Alpha is set opaque.
std::uint32_t average(const std::uint32_t (&samples)[kSamples * kSamples]) {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    for (std::uint32_t sample : samples) {
        red += (sample >> 16) & 0xFF;
        green += (sample >> 8) & 0xFF;
        blue += sample & 0xFF;
    }
    constexpr std::uint32_t kCount = kSamples * kSamples;
    constexpr std::uint32_t kHalf = kCount / 2;
    return 0xFF000000u | (((red + kHalf) / kCount) << 16) | (((green + kHalf) / kCount) << 8) |
           ((blue + kHalf) / kCount);
}

} // namespace

// Width and height are raised to at least 1. The raster holds kSamples × kSamples samples per
// pixel.
CabinetScene::CabinetScene(std::shared_ptr<const CabinetModel> model, int width, int height)
    : m_model(std::move(model)), m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_raster(m_width * kSamples, m_height * kSamples) {
    // frame() reads m_raster, which is declared after m_framing, so it must run in the body, not
    // in the initialiser list.
    m_framing = frame();
}

// The camera is placed so that the model's bounding box, turned through a whole circle, fits
// the box: the picture keeps its size and place while the model turns.
CabinetScene::Framing CabinetScene::frame() const {
    Framing framing;
    // The radius is the half-diagonal of the bounding box. The 1e-6 floor stops a point-sized
    // model from giving zero distance.
    float radius = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        framing.centre[axis] = (m_model->boundsMin[axis] + m_model->boundsMax[axis]) / 2;
        const float half = (m_model->boundsMax[axis] - m_model->boundsMin[axis]) / 2;
        radius += half * half;
    }
    radius = std::max(std::sqrt(radius), 1e-6f);
    framing.distance = kDistanceInRadii * radius;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    // 72 steps of 5° cover the whole circle. Each of the 8 corners is projected with perspective
    // (x / depth), and the extremes are kept.
    for (int step = 0; step < 72; ++step) {
        const Turn turn(step * 5.0);
        for (int corner = 0; corner < 8; ++corner) {
            const float x =
                ((corner & 1) ? m_model->boundsMax[0] : m_model->boundsMin[0]) - framing.centre[0];
            const float y =
                ((corner & 2) ? m_model->boundsMax[1] : m_model->boundsMin[1]) - framing.centre[1];
            const float z =
                ((corner & 4) ? m_model->boundsMax[2] : m_model->boundsMin[2]) - framing.centre[2];
            float cx = 0, cy = 0, ct = 0;
            turn.apply(x, y, z, cx, cy, ct);
            const float depth = framing.distance - ct;
            minX = std::min(minX, cx / depth);
            maxX = std::max(maxX, cx / depth);
            minY = std::min(minY, cy / depth);
            maxY = std::max(maxY, cy / depth);
        }
    }
    const float width = static_cast<float>(m_raster.width());
    const float height = static_cast<float>(m_raster.height());
    // The scale makes the wider of the swept spans fill 92% of the raster. Example: a 400-pixel
    // raster width and an x span of 0.5 give 400·0.92/0.5 = 736.
    framing.focal = std::min(width * kFill / std::max(maxX - minX, 1e-6f),
                             height * kFill / std::max(maxY - minY, 1e-6f));
    // The swept extent is centred in the raster. y is negated because screen y runs down.
    framing.offsetX = width / 2 - framing.focal * (minX + maxX) / 2;
    framing.offsetY = height / 2 + framing.focal * (minY + maxY) / 2;
    return framing;
}

void CabinetScene::draw(double angleDegrees, const CabinetDressing& dressing, std::uint32_t* out) {
    // All meshes share one depth buffer, so they hide each other correctly before compose.
    m_raster.clear();
    for (const CabinetMesh& mesh : m_model->meshes) {
        drawMesh(mesh, angleDegrees, dressing);
    }
    compose(dressing.backdrop.get(), out);
}

void CabinetScene::drawMesh(const CabinetMesh& mesh, double angleDegrees,
                            const CabinetDressing& dressing) {
    const Turn turn(angleDegrees);
    // m_projected is reused across meshes and frames to avoid reallocating. dots is rebuilt for
    // each mesh.
    m_projected.resize(mesh.vertices.size());
    std::vector<float> dots(mesh.vertices.size());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const CabinetVertex& vertex = mesh.vertices[index];
        float x = 0, y = 0, t = 0;
        turn.apply(vertex.position[0] - m_framing.centre[0],
                   vertex.position[1] - m_framing.centre[1],
                   vertex.position[2] - m_framing.centre[2], x, y, t);
        const float depth = m_framing.distance - t;
        RasterVertex& projected = m_projected[index];
        // A vertex at or behind the camera gets invW 0, which makes drawTriangle skip every
        // triangle using it.
        projected.invW = depth > 0 ? 1.0f / depth : 0.0f;
        projected.x = m_framing.offsetX + m_framing.focal * x * projected.invW;
        projected.y = m_framing.offsetY - m_framing.focal * y * projected.invW;
        projected.u = vertex.uv[0];
        projected.v = vertex.uv[1];
        dots[index] = lightDot(turn, vertex.normal);
    }
    // The default paint is the mesh's own texture, repeating, tinted by its colour.
    RasterPaint paint{mesh.texture.get(), TextureWrap::Repeat, mesh.colour};
    const std::shared_ptr<const CabinetTexture>* picture = nullptr;
    if (mesh.surface == CabinetSurface::Marquee) {
        picture = &dressing.marquee;
    } else if (mesh.surface == CabinetSurface::Screen) {
        picture = &dressing.screen;
        // A screen with neither a shown picture nor its own texture becomes dark glass.
        if (!*picture && !paint.texture) {
            paint.colour = kDarkScreen;
        }
    }
    // A dressing picture replaces the mesh's texture and colour entirely, and is read clamped.
    if (picture && *picture) {
        paint = {picture->get(), TextureWrap::Clamp, 0xFFFFFFFF};
    }
    // A trailing index count that is not a multiple of three is ignored.
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        RasterVertex a = m_projected[mesh.indices[corner]];
        RasterVertex b = m_projected[mesh.indices[corner + 1]];
        RasterVertex c = m_projected[mesh.indices[corner + 2]];
        // Counter-clockwise faces the viewer; seen from behind, a face is lit on its back.
        const float facing =
            (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0 ? 1.0f : -1.0f;
        // The light is evaluated per corner. The facing sign flips the normal for faces seen from
        // behind.
        const auto light = [&](std::uint32_t vertex) {
            return glows(mesh.surface)
                       ? 1.0f
                       : kAmbient + kDiffuse * std::max(0.0f, facing * dots[vertex]);
        };
        a.light = light(mesh.indices[corner]);
        b.light = light(mesh.indices[corner + 1]);
        c.light = light(mesh.indices[corner + 2]);
        m_raster.drawTriangle(a, b, c, paint);
    }
}

void CabinetScene::compose(const CabinetTexture* backdrop, std::uint32_t* out) const {
    const std::vector<std::uint32_t>& samples = m_raster.pixels();
    const int rasterWidth = m_raster.width();
    for (int y = 0; y < m_height; ++y) {
        // The backdrop is scaled nearest-neighbour: with backdrop height 100 and box height 50, y
        // = 10 reads row 20.
        const int backdropRow = backdrop ? y * backdrop->height / m_height : 0;
        for (int x = 0; x < m_width; ++x) {
            std::uint32_t behind = 0xFF000000u;
            if (backdrop) {
                behind = backdrop->pixels[static_cast<std::size_t>(backdropRow) * backdrop->width +
                                          x * backdrop->width / m_width];
            }
            std::uint32_t gathered[kSamples * kSamples];
            bool any = false;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const std::uint32_t sample =
                        samples[static_cast<std::size_t>(y * kSamples + sy) * rasterWidth +
                                x * kSamples + sx];
                    any = any || (sample >> 24) != 0;
                    // Undrawn samples (alpha 0) take the backdrop colour before averaging, so
                    // model edges blend into the backdrop.
                    gathered[sy * kSamples + sx] = (sample >> 24) != 0 ? sample : behind;
                }
            }
            // A pixel with no drawn sample copies the backdrop directly, skipping the average.
            out[static_cast<std::size_t>(y) * m_width + x] = any ? average(gathered) : behind;
        }
    }
}

} // namespace arv::sdl
