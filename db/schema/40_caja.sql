-- What each payment took off each line of the document it paid: one row
-- per paid line, written by the payment itself, so that an annulment gives
-- back exactly what was taken, line by line.
CREATE TABLE cja_movimientos_aplicacion (
  Id_Movimiento char(10) NOT NULL,     -- the cash movement (the payment)
  Id_Registro char(10) NOT NULL,       -- the paid line of the issued document
  Monto decimal(14,2) NOT NULL,        -- what was taken off the line's balance
  PRIMARY KEY (Id_Movimiento, Id_Registro),
  KEY ix_Registro (Id_Registro)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
