// The picture is its own depth buffer. The background has no red; the box is drawn in greys from 85 (far) to 255
// (near), and the surface in greys from 84 (far) to 1 (near). A pixel's red therefore tells what lies there and how
// near it is, and every new pixel is tested against it.

#include "display/scene_renderer.h"

#include <cmath>

namespace qx {
namespace {

constexpr double kParticlesPerViewUnit = 0.47;
constexpr double kEyeDistance = 250;
constexpr double kNearestDepth = kEyeDistance - 2;
constexpr double kSurfaceReach = 200;

/// The level grows exponentially from 1 at `kFarDepth` to `kMaxLevel` at `kNearDepth`.
constexpr double kMaxLevel = 255;
constexpr double kFarDepth = -170;
constexpr double kNearDepth = 100;
constexpr int kDarkestBoxGrey = 85;

struct Offset {
    int x;
    int y;
};

constexpr Offset kSurfaceBlot[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, 1}, {0, -1}, {1, -1}};

double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Particle particleAt(Vec3 position) {
    return {kParticlesPerViewUnit * position.x, kParticlesPerViewUnit * position.y, kParticlesPerViewUnit * position.z};
}

std::uint32_t grey(double value) {
    return static_cast<std::uint32_t>(value) * 0x010101;
}

/// Appends the points that differ from `through` only along `axis`, where they run from `from` up to `to`. All is in
/// view units.
void addLine(std::vector<Particle>& particles, Vec3 through, double Vec3::*axis, double from, double to, double step) {
    for (double along = from; along < to; along += step) {
        through.*axis = along;
        particles.push_back(particleAt(through));
    }
}

void drawBox(const Raster& picture, const ProjectedParticle& at) {
    if (at.level > picture.redAt(at.x, at.y)) picture.set(at.x, at.y, grey(at.boxGrey()));
}

void drawSurface(const Raster& picture, const ProjectedParticle& at) {
    const double shade = std::max(kDarkestBoxGrey - at.level, 1.0);
    const double boxGrey = at.boxGrey();
    for (const Offset& offset : kSurfaceBlot) {
        const int red = picture.redAt(at.x + offset.x, at.y + offset.y);
        const int present = red == 0 ? kDarkestBoxGrey : red;
        if (shade < present && boxGrey > present) picture.set(at.x + offset.x, at.y + offset.y, grey(shade));
    }
}

void drawTrace(const Raster& picture, const ProjectedParticle& at) {
    const auto pale = static_cast<std::uint32_t>((kMaxLevel - at.level) / 2);
    const std::uint32_t colour = 0xFF0000 | (40 + pale) << 8 | pale;
    for (int row = -2; row <= 2; ++row) {
        const int reach = 2 - std::abs(row);
        picture.fillRow(at.y + row, at.x - reach, at.x + reach, colour);
    }
}

template <class Draw>
void drawAll(const Raster& picture, std::span<const Particle> particles, const Projection& project, Draw draw) {
    for (const Particle& particle : particles) {
        if (const auto at = project(particle)) draw(picture, *at);
    }
}

}  // namespace

Projection::Projection(const Camera3D& camera) {
    const double cosTheta = std::cos(camera.theta);
    const double sinTheta = std::sin(camera.theta);
    const double cosPhi = std::cos(camera.phi);
    const double sinPhi = std::sin(camera.phi);
    right_ = {-sinTheta, cosTheta, 0};
    down_ = {-cosTheta * cosPhi, -sinTheta * cosPhi, sinPhi};
    towardsEye_ = {cosTheta * sinPhi, sinTheta * sinPhi, cosPhi};
}

std::optional<ProjectedParticle> Projection::operator()(const Particle& particle) const {
    const double depth = dot(towardsEye_, particle);
    if (!(depth < kNearestDepth)) return std::nullopt;
    const double perspective = kEyeDistance / (kEyeDistance - depth);
    const double x = dot(right_, particle) * perspective + kSceneWidth / 2.0;
    const double y = dot(down_, particle) * perspective + kSceneHeight / 2.0;
    if (!(x >= 1 && x < kSceneWidth && y >= 1 && y < kSceneHeight)) return std::nullopt;
    const double level = std::exp(std::log(kMaxLevel) / (kNearDepth - kFarDepth) * (depth - kFarDepth));
    return ProjectedParticle{static_cast<int>(x), static_cast<int>(y), std::min(level, kMaxLevel)};
}

Particle particleOf(Vec3 world, const ViewState& view) {
    return particleAt(view.worldToView(world));
}

std::vector<Particle> buildAxes3D(const ViewState& view) {
    constexpr double kEdge = kWindowReach;
    constexpr double kBoxStep = 0.5;
    constexpr double kAxisStep = 6;
    constexpr double kPlusArm = 10;
    // Half a step more takes in the far corner of each edge.
    constexpr double kEnd = kEdge + kBoxStep / 2;

    std::vector<Particle> particles;
    for (const double a : {kEdge, -kEdge}) {
        for (const double b : {kEdge, -kEdge}) {
            addLine(particles, {0, -a, b}, &Vec3::x, -kEdge, kEnd, kBoxStep);
            addLine(particles, {a, 0, b}, &Vec3::y, -kEdge, kEnd, kBoxStep);
            addLine(particles, {a, -b, 0}, &Vec3::z, -kEdge, kEnd, kBoxStep);
        }
    }
    // A small plus sign outside the positive corner.
    const Vec3 plus{kEdge + kPlusArm, -kEdge - kPlusArm, kEdge};
    for (const auto axis : {&Vec3::x, &Vec3::y}) {
        addLine(particles, plus, axis, plus.*axis - kPlusArm, plus.*axis + kPlusArm + kBoxStep / 2, kBoxStep);
    }
    // An axis runs from face to face, if it passes through the box at all.
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        Vec3 origin = view.worldToView({});
        origin.*axis = 0;
        if (std::max({std::abs(origin.x), std::abs(origin.y), std::abs(origin.z)}) > kEnd) continue;
        addLine(particles, origin, axis, -kEdge, kEdge, kAxisStep);
    }
    return particles;
}

std::vector<Particle> mapSurface(std::span<const PointRecord> points, const ViewState& view) {
    std::vector<Particle> particles;
    particles.reserve(points.size());
    for (const PointRecord& point : points) {
        const Particle at = particleOf({point.x, point.y, point.z}, view);
        if (std::abs(at.x) < kSurfaceReach && std::abs(at.y) < kSurfaceReach && std::abs(at.z) < kSurfaceReach) {
            particles.push_back(at);
        }
    }
    return particles;
}

void redraw3D(const Raster& picture, const Scene& scene, const Projection& project) {
    drawAll(picture, scene.boxAndAxes, project, drawBox);
    drawAll(picture, scene.surface, project, drawSurface);
    drawAll(picture, scene.tracePoints, project, drawTrace);
}

}  // namespace qx
