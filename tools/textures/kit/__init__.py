"""What the generators share: a picture to draw on, and the motifs that recur."""
