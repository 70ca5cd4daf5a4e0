#pragma once

#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "display/raster.h"
#include "engines/engine_result.h"
#include "engines/view_state.h"

namespace qx {

constexpr int kSceneWidth = 432;
constexpr int kSceneHeight = 396;
constexpr std::uint32_t kSceneBackground = 0x002299;

/// The eye looks at the centre of the box from a fixed distance. At the start it faces the front.
struct Camera3D {
    double theta = 3 * std::numbers::pi / 2;  ///< About the z axis.
    double phi = 0;                           ///< Away from the z axis.
};

struct ProjectedParticle {
    int x;
    int y;
    double level;  ///< Nearness: 1 far behind the box, and 255 from just in front of it.

    /// The brightness of the box at this depth, 85 to 255.
    double boxGrey() const { return level * 2 / 3 + 85; }
};

class Projection {
public:
    explicit Projection(const Camera3D& camera);

    /// Nothing for a particle outside the picture, behind the eye or undefined.
    std::optional<ProjectedParticle> operator()(const Particle& particle) const;

private:
    Vec3 right_;
    Vec3 down_;
    Vec3 towardsEye_;
};

struct Scene {
    std::vector<Particle> boxAndAxes;
    std::vector<Particle> surface;
    std::vector<Particle> tracePoints;
};

/// Just inside the corner of the box where x, y and z are greatest.
constexpr Particle kCornerMarker{86.95, -86.95, 86.95};

Particle particleOf(Vec3 world, const ViewState& view);
/// The box around the window, and the axes through the world's origin.
std::vector<Particle> buildAxes3D(const ViewState& view);
std::vector<Particle> mapSurface(std::span<const PointRecord> points, const ViewState& view);

/// Draws the scene over what `picture` holds.
void redraw3D(const Raster& picture, const Scene& scene, const Projection& project);

}  // namespace qx
