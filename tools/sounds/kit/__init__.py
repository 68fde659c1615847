"""What the generators share. A sound is an array of samples at `RATE`: one column for each channel, if it has two."""
