#pragma once

// The attribute locations that every shader of the drawing layer uses. Internal to the drawing layer.
namespace sw::vertex {

inline constexpr int kPosition = 0;
inline constexpr int kNormal = 1;
inline constexpr int kUv = 2;
inline constexpr int kColor = 3;
inline constexpr int kTangent = 4;
inline constexpr int kBoneIndices = 5;
inline constexpr int kBoneWeights = 6;
// Per instance: a model matrix in four columns and a colour; particles use the first three for their own data.
inline constexpr int kInstance0 = 8;
inline constexpr int kInstanceColor = 12;

}  // namespace sw::vertex
