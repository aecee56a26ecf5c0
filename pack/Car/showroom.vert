VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec4 tint;
VARYING vec4 coordinates;

void MAIN()
{
    worldPosition = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    worldNormal = NORMAL_MATRIX * NORMAL;
    tint = COLOR;
    coordinates = vec4(UV0, UV1);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
