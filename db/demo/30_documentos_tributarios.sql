-- Demonstration data of the tax documents: an invoice issued only to
-- holders of a RUC and a sales note issued under DNI or RUC, each with a
-- series at both branches. Keys are drawn from the key registry, so they
-- follow whatever it handed out before.
CALL prg_tomar_indice('CTB01', @factura);
CALL prg_tomar_indice('CTB01', @nota);
INSERT INTO ctb_doctributario (Id_DocTrib, Desc_Larga, Desc_Corta, Cod_Sunat, Emite, Recibe, Afecto_Igv,
                               Emision_Electronica, Detraccion, Persepcion, Calc_Inverso, Activo) VALUES
  (@factura, 'FACTURA ELECTRONICA', 'FACTURA', '01', 1, 1, 1, 1, 1, 0, 0, 1),
  (@nota, 'NOTA DE VENTA', 'NOTA VTA', 'XXX', 1, 0, 1, 0, 0, 0, 0, 1);
INSERT INTO ctb_docident_doctrib (Id_DocTrib, Id_DocIdentf) VALUES
  (@factura, '0000000002'),
  (@nota, '0000000001'),
  (@nota, '0000000002');
CALL prg_tomar_indice('CTB04', @s1);
CALL prg_tomar_indice('CTB04', @s2);
CALL prg_tomar_indice('CTB04', @s3);
CALL prg_tomar_indice('CTB04', @s4);
INSERT INTO ctb_series (Id_Serie, Id_Documento, Id_Sucursal, Serie, Correlativo, Descripcion, Estado) VALUES
  (@s1, @factura, 'S01', 'F001', 0, 'FACTURAS DE LA SEDE PRINCIPAL', 1),
  (@s2, @factura, 'S02', 'F002', 0, 'FACTURAS DE LA SUCURSAL NORTE', 1),
  (@s3, @nota, 'S01', 'N001', 0, 'NOTAS DE VENTA DE LA SEDE PRINCIPAL', 1),
  (@s4, @nota, 'S02', 'N002', 0, 'NOTAS DE VENTA DE LA SUCURSAL NORTE', 1);
