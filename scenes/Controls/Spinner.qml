import Shell
import Scenes

// Turns for as long as it is active, so hide it through `active`, never through `visible`.
Icon {
    name: "spinner"
    size: 36
    color: Theme.accent

    RotateObject {}
}
