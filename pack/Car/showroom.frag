// Lights the car as if it stood in a showroom. The room is computed here, since a light probe takes seconds to
// prepare where there is no graphics processor.

VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec4 tint;        // linear colour with the baked shade; alpha is one minus the glow
VARYING vec4 coordinates; // place on the maps, then the finish's metal and gloss

// A dark floor, walls that glow just above the horizon, and two strip lights along the ceiling.
vec3 showroom(vec3 ray, float blur)
{
    float aboveHorizon = smoothstep(-blur, blur, ray.y - 0.02);
    float walls = 0.22 + 0.75 * (1.0 - smoothstep(0.0, 0.42, ray.y)) * (0.55 + 0.45 * ray.x * ray.x);
    float strips = smoothstep(-blur, blur, 0.13 - abs(abs(ray.x) - 0.42)) * smoothstep(0.25, 0.55, ray.y);
    float ceiling = smoothstep(0.55, 1.0, ray.y);
    return mix(vec3(0.035, 0.038, 0.05), vec3(0.92, 0.96, 1.05) * (walls + 1.5 * strips + 0.5 * ceiling), aboveHorizon);
}

// The meshes carry no tangents, so the map's axes come from how its coordinates change across the screen.
vec3 bumped(vec3 normal)
{
    vec2 slope = texture(_BumpMap, coordinates.xy).xy - 0.5;
    vec3 across = cross(dFdy(worldPosition), normal);
    vec3 along = cross(normal, dFdx(worldPosition));
    vec3 tangent = across * dFdx(coordinates.x) + along * dFdy(coordinates.x);
    vec3 bitangent = across * dFdx(coordinates.y) + along * dFdy(coordinates.y);
    float scale = inversesqrt(max(dot(tangent, tangent), dot(bitangent, bitangent)) + 1e-30);
    return normalize(normal + (tangent * slope.x + bitangent * slope.y) * scale * 0.7);
}

float distanceToCut(vec3 centre, float radius)
{
    float scaled = radius * _CutSphereRadiusMultiplier;
    return scaled > 0.0 ? distance(worldPosition, centre) - scaled : 1e3;
}

void MAIN()
{
    vec3 normal = bumped(normalize(worldNormal));
    vec3 colour = texture(_BaseMap, coordinates.xy).rgb;
    colour *= colour * tint.rgb;
    vec2 finish = texture(_MetallicGlossMap, coordinates.xy).r * coordinates.zw;
    float metal = finish.x;
    float gloss = finish.y;

    float cut = min(distanceToCut(_CutSphere1_Position.xyz, _CutSphere1_Radius),
                    distanceToCut(_CutSphere2_position.xyz, _CutSphere2_Radius));
    if (cuttable && cut < 0.0)
        discard;

    vec3 view = normalize(CAMERA_POSITION - worldPosition);
    float facing = abs(dot(normal, view));
    float grazing = (1.0 - facing) * (1.0 - facing);
    float fresnel = 0.045 + 0.55 * grazing * grazing;
    vec3 room = showroom(reflect(-view, normal), mix(0.5, 0.08, gloss));

    float light = 0.30 + 0.30 * normal.y + 0.48 * facing;
    vec3 lit = colour * mix(vec3(light), room * 0.9 + 0.12 * facing, metal);
    lit = mix(lit, colour, 1.0 - tint.a);
    vec3 reflection = room * fresnel * gloss;
    lit = sqrt(lit + reflection);

    float edge = cuttable ? 1.0 - smoothstep(0.0, max(_CutMargin, 1e-4), cut) : 0.0;
    lit = mix(lit, vec3(0.21, 0.82, 0.73), max(edge, highlight));
    FRAGCOLOR = vec4(lit, 1.0) * min(1.0, opacity + 2.0 * reflection.g + edge);
}
