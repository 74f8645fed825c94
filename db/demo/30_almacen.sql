-- Demonstration data of the warehouse catalogues: material brands and
-- groups, units of length, weight, time and packing, a dozen materials with
-- their price rows (two sold to the customers of the service, one counted in
-- a secondary unit) and one price change with its history. Keys follow the
-- counters of prg_tablas found here, which move on after them.
SET @cat00 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'CAT00');
SET @alm03 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ALM03');
SET @alm04 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ALM04');
SET @alm05 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ALM05');
SET @alm06 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ALM06');

-- Brands (ALM03) and groups (ALM04).
INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  (LPAD(@cat00 + 1, 10, '0'), 'ALM03', LPAD(@alm03 + 1, 4, '0'), 'TUBOPLAST ANDINO', 'TUBOPLAST', 1),
  (LPAD(@cat00 + 2, 10, '0'), 'ALM03', LPAD(@alm03 + 2, 4, '0'), 'HIDROCONEX DEL SUR', 'HIDROCONEX', 1),
  (LPAD(@cat00 + 3, 10, '0'), 'ALM03', LPAD(@alm03 + 3, 4, '0'), 'SIN MARCA', 'S/M', 1),
  (LPAD(@cat00 + 4, 10, '0'), 'ALM04', LPAD(@alm04 + 1, 4, '0'), 'TUBERIAS', 'TUBERIAS', 1),
  (LPAD(@cat00 + 5, 10, '0'), 'ALM04', LPAD(@alm04 + 2, 4, '0'), 'ACCESORIOS DE CONEXION', 'ACCESORIOS', 1),
  (LPAD(@cat00 + 6, 10, '0'), 'ALM04', LPAD(@alm04 + 3, 4, '0'), 'MATERIALES DE OBRA', 'OBRA', 1);
SET @tuboplast = LPAD(@cat00 + 1, 10, '0'), @hidroconex = LPAD(@cat00 + 2, 10, '0'), @sinmarca = LPAD(@cat00 + 3, 10, '0');
SET @tuberias = LPAD(@cat00 + 4, 10, '0'), @accesorios = LPAD(@cat00 + 5, 10, '0'), @obra = LPAD(@cat00 + 6, 10, '0');

INSERT INTO alm_undmedida (Id_UnidadMedida, Cod_Sunat, Desc_Larga, Desc_Corta, Tipo_Unidad, Estado) VALUES
  (LPAD(@alm05 + 1, 10, '0'), 'MTR', 'METRO', 'M', 'L', 1),
  (LPAD(@alm05 + 2, 10, '0'), 'KGM', 'KILOGRAMO', 'KG', 'P', 1),
  (LPAD(@alm05 + 3, 10, '0'), 'BG', 'BOLSA', 'BLS', 'O', 1),
  (LPAD(@alm05 + 4, 10, '0'), 'HUR', 'HORA', 'H', 'T', 1);
SET @und = '0000000002', @metro = LPAD(@alm05 + 1, 10, '0'), @kilo = LPAD(@alm05 + 2, 10, '0'),
    @bolsa = LPAD(@alm05 + 3, 10, '0');

INSERT INTO alm_materiales (Id_Material, CodBarra, Id_Grupo, Id_Marca, Desc_Larga, Desc_Corta, Id_UM_Princ, Id_UM_Sec,
                            Fx_Conversion, Control_Stock, cui, Calc_Metraje, Comercializable, Estado) VALUES
  (LPAD(@alm06 + 1, 6, '0'), '', @tuberias, @tuboplast, 'TUBO PVC SAP 1/2 PULGADA C-10', 'TUBO PVC 1/2', @metro, @metro, 1, 1, 0, 1, 0, 1),
  (LPAD(@alm06 + 2, 6, '0'), '', @tuberias, @tuboplast, 'TUBO PVC SAP 3/4 PULGADA C-10', 'TUBO PVC 3/4', @metro, @metro, 1, 1, 0, 1, 0, 1),
  (LPAD(@alm06 + 3, 6, '0'), '', @tuberias, @tuboplast, 'TUBO PVC UF 110 MM DESAGUE', 'TUBO UF 110', @metro, @metro, 1, 1, 0, 1, 0, 1),
  (LPAD(@alm06 + 4, 6, '0'), '', @tuberias, @hidroconex, 'TUBERIA PEAD 1/2 PULGADA ROLLO', 'PEAD 1/2', @metro, @metro, 1, 1, 0, 1, 0, 1),
  (LPAD(@alm06 + 5, 6, '0'), '', @accesorios, @hidroconex, 'ABRAZADERA DE DERIVACION 2 X 1/2', 'ABRAZADERA 2X1/2', @und, @und, 1, 1, 0, 0, 1, 1),
  (LPAD(@alm06 + 6, 6, '0'), '', @accesorios, @hidroconex, 'CAJA DE MEDIDOR CON TAPA TERMOPLASTICA', 'CAJA MEDIDOR', @und, @und, 1, 1, 1, 0, 1, 1),
  (LPAD(@alm06 + 7, 6, '0'), '', @accesorios, @tuboplast, 'CODO PVC 1/2 PULGADA X 90', 'CODO 1/2', @und, @und, 1, 1, 0, 0, 0, 1),
  (LPAD(@alm06 + 8, 6, '0'), '', @accesorios, @tuboplast, 'UNION PVC 1/2 PULGADA SIMPLE', 'UNION 1/2', @und, @und, 1, 1, 0, 0, 0, 1),
  (LPAD(@alm06 + 9, 6, '0'), '', @accesorios, @hidroconex, 'LLAVE DE PASO 1/2 PULGADA', 'LLAVE 1/2', @und, @und, 1, 1, 0, 0, 0, 0),
  (LPAD(@alm06 + 10, 6, '0'), '', @obra, @sinmarca, 'CEMENTO PORTLAND TIPO I', 'CEMENTO', @bolsa, @kilo, 42.5, 1, 0, 0, 0, 1),
  (LPAD(@alm06 + 11, 6, '0'), '', @obra, @sinmarca, 'ARENA GRUESA', 'ARENA', '0000000001', '0000000001', 1, 0, 0, 0, 0, 1),
  (LPAD(@alm06 + 12, 6, '0'), '', @obra, @sinmarca, 'CINTA TEFLON 3/4 PULGADA', 'TEFLON', @und, @und, 1, 0, 0, 0, 0, 1);

-- Prices: purchase IGV at 18 %, and for the two sold to the customers the
-- sale block at their margin factor.
INSERT INTO log_precios (Id_Material, Compra_Afecto, Compra_Inafecto, Compra_Exonerado, Compra_Gratuito, Compra_Igv,
                         Compra_Total, Venta_Afecto, Factor_Utilid, Venta_Inafecto, Venta_Exonerado, Venta_Gratuito,
                         Venta_Igv, Venta_Total)
SELECT m.Id_Material, p.a, 0, 0, 0, ROUND(p.a * 1.18, 6) - p.a, ROUND(p.a * 1.18, 6),
       IF(m.Comercializable = 1, p.a * p.f, 0), p.f, 0, 0, 0,
       IF(m.Comercializable = 1, (ROUND(p.a * 1.18, 6) - p.a) * p.f, 0),
       IF(m.Comercializable = 1, ROUND(p.a * 1.18, 6) * p.f, 0)
  FROM alm_materiales m
  JOIN (SELECT 1 AS n, 4.20 AS a, 1.000 AS f UNION ALL SELECT 2, 5.85, 1 UNION ALL SELECT 3, 18.40, 1
        UNION ALL SELECT 4, 2.10, 1 UNION ALL SELECT 5, 12.50, 1.250 UNION ALL SELECT 6, 38.00, 1.200
        UNION ALL SELECT 7, 0.85, 1 UNION ALL SELECT 8, 0.70, 1 UNION ALL SELECT 9, 15.30, 1
        UNION ALL SELECT 10, 26.90, 1 UNION ALL SELECT 11, 55.00, 1 UNION ALL SELECT 12, 1.20, 1) p
    ON m.Id_Material = LPAD(@alm06 + p.n, 6, '0');
-- The meter of the first demonstration file gets its row too.
CALL log_sincroniza_tabla_lista_precio_materiales();

UPDATE prg_tablas t
  JOIN (SELECT 'CAT00' AS c, @cat00 + 6 AS v UNION ALL SELECT 'ALM03', @alm03 + 3 UNION ALL SELECT 'ALM04', @alm04 + 3
        UNION ALL SELECT 'ALM05', @alm05 + 4 UNION ALL SELECT 'ALM06', @alm06 + 12) k ON k.c = t.Id_Tabla
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);

-- One price change of the meter box, saved as the price window saves it:
-- purchase Afecto from 38.00 to 40.00, its IGV, Total and the sale block.
CALL log_actualizar_precios_material(LPAD(@alm06 + 6, 6, '0'), 40, 0, 0, 0, 7.2, 47.2, 48, 1.2, 0, 0, 0, 8.64, 56.64,
                                     CURDATE() - INTERVAL 20 DAY, '10:30',
                                     IFNULL((SELECT MIN(Id_User) FROM seg_usuarios), ''));

-- The unit of the first demonstration file counts pieces: its kind is the
-- quantity letter the unit dialog offers.
UPDATE alm_undmedida SET Tipo_Unidad = 'C' WHERE Id_UnidadMedida = '0000000002' AND Tipo_Unidad = 'U';
