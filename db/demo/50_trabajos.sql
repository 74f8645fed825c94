-- Demonstration data of the works catalogue and the budget templates: two
-- work types, works of each (one without materials, one priced by metres),
-- their standard materials from the demonstration materials, and three
-- templates (one holding a work twice, one whose first line is a material,
-- one inactive). Keys follow the counters of prg_tablas found here, which
-- move on after them.
SET @cat00 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'CAT00');
SET @ope01 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'OPE01');
SET @ope02 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'OPE02');
SET @ope03 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'OPE03');
SET @psp04 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'PSP04');
SET @psp05 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'PSP05');

SET @conexiones = LPAD(@cat00 + 1, 10, '0'), @inspecciones = LPAD(@cat00 + 2, 10, '0');
INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  (@conexiones, 'OPE01', LPAD(@ope01 + 1, 4, '0'), 'CONEXIONES DOMICILIARIAS', 'CONEXIONES', 1),
  (@inspecciones, 'OPE01', LPAD(@ope01 + 2, 4, '0'), 'INSPECCIONES', 'INSPECCIONES', 1);

SET @agua = LPAD(@ope02 + 1, 10, '0'), @tendido = LPAD(@ope02 + 2, 10, '0'), @caja = LPAD(@ope02 + 3, 10, '0'),
    @inspeccion = LPAD(@ope02 + 4, 10, '0'), @antigua = LPAD(@ope02 + 5, 10, '0');
INSERT INTO ope_trabajos (Id_Trabajo, Desc_Larga, Desc_Corta, Calc_x_Metraje, Presupuesto, Orden_Trabajo,
                          Orden_Servicio, Num_Horas_Estimadas, Num_Personas_Estimadas, Id_Tipo, Id_Servicio,
                          Requiere_material, Estado) VALUES
  (@agua, 'INSTALACION DE CONEXION DE AGUA 1/2 PULGADA', 'CONEXION AGUA', 0, 1, 1, 0, 240, 3, @conexiones, '0000000001', 1, 1),
  (@tendido, 'TENDIDO DE TUBERIA DE DESAGUE POR METRO', 'TENDIDO DESAGUE', 1, 1, 1, 0, 30, 2, @conexiones, '0000000002', 1, 1),
  (@caja, 'REUBICACION DE CAJA DE MEDIDOR', 'REUBICACION CAJA', 0, 1, 1, 1, 90, 2, @conexiones, '0000000001', 1, 1),
  (@inspeccion, 'INSPECCION DE INSTALACIONES INTERNAS', 'INSPECCION', 0, 1, 0, 1, 60, 1, @inspecciones, '0000000003', 0, 1),
  (@antigua, 'INSPECCION CON EQUIPO GEOFONO (YA NO SE REALIZA)', 'GEOFONO', 0, 0, 0, 1, 45, 1, @inspecciones, '0000000001', 0, 0);

-- Standard materials: each in its material's principal unit.
INSERT INTO ope_trabajos_detalle (Id_Registro, Id_Trabajo, Id_Material, Tipo_UM, Id_UndMed, Cantidad)
SELECT LPAD(@ope03 + l.n, 10, '0'), l.w, m.Id_Material, 'P', m.Id_UM_Princ, l.q
  FROM (SELECT 1 AS n, @agua AS w, 'ABRAZADERA DE DERIVACION 2 X 1/2' AS d, 1.00 AS q
        UNION ALL SELECT 2, @agua, 'TUBERIA PEAD 1/2 PULGADA ROLLO', 6.00
        UNION ALL SELECT 3, @agua, 'CAJA DE MEDIDOR CON TAPA TERMOPLASTICA', 1.00
        UNION ALL SELECT 4, @agua, 'CODO PVC 1/2 PULGADA X 90', 2.00
        UNION ALL SELECT 5, @agua, 'CINTA TEFLON 3/4 PULGADA', 0.50
        UNION ALL SELECT 6, @tendido, 'TUBO PVC UF 110 MM DESAGUE', 1.00
        UNION ALL SELECT 7, @tendido, 'ARENA GRUESA', 0.15
        UNION ALL SELECT 8, @caja, 'CAJA DE MEDIDOR CON TAPA TERMOPLASTICA', 1.00
        UNION ALL SELECT 9, @caja, 'UNION PVC 1/2 PULGADA SIMPLE', 2.00
        UNION ALL SELECT 10, @caja, 'CEMENTO PORTLAND TIPO I', 0.25) l
  JOIN alm_materiales m ON m.Desc_Larga = l.d;

SET @nueva = LPAD(@psp04 + 1, 10, '0'), @reubicar = LPAD(@psp04 + 2, 10, '0'), @antes = LPAD(@psp04 + 3, 10, '0');
INSERT INTO psp_plantilla_cab (Id_Plantilla, Desc_Plantilla, Fec_Creacion, User_Crea, Fec_Actualiza, User_Actutaliza, Estado) VALUES
  (@nueva, 'CONEXION DE AGUA CON DOS DERIVACIONES', CURDATE() - INTERVAL 20 DAY, 'US000', CURDATE() - INTERVAL 3 DAY, 'US000', 1),
  (@reubicar, 'REUBICACION DE CAJA CON MATERIAL ADICIONAL', CURDATE() - INTERVAL 10 DAY, 'US000', CURDATE() - INTERVAL 10 DAY, 'US000', 1),
  (@antes, 'CONEXION CON GEOFONO (YA NO SE USA)', CURDATE() - INTERVAL 300 DAY, 'US000', CURDATE() - INTERVAL 30 DAY, 'US000', 0);

-- A work line carries quantity 1.00, unit "XXX" and kind "X".
INSERT INTO psp_plantilla_det (Id_Registro, Id_Plantilla, Tipo_Item, Id_Item, Cantd, Id_UndMed, TipoUM)
SELECT LPAD(@psp05 + l.n, 10, '0'), l.p, l.t, IF(l.t = 'T', l.w, m.Id_Material), l.q,
       IF(l.t = 'T', 'XXX', m.Id_UM_Princ), IF(l.t = 'T', 'X', 'P')
  FROM (SELECT 1 AS n, @nueva AS p, 'T' AS t, @agua AS w, '' AS d, 1.00 AS q
        UNION ALL SELECT 2, @nueva, 'T', @agua, '', 1.00
        UNION ALL SELECT 3, @nueva, 'M', '', 'LLAVE DE PASO 1/2 PULGADA', 2.00
        UNION ALL SELECT 4, @reubicar, 'M', '', 'CEMENTO PORTLAND TIPO I', 0.50
        UNION ALL SELECT 5, @reubicar, 'T', @caja, '', 1.00
        UNION ALL SELECT 6, @antes, 'T', @antigua, '', 1.00
        UNION ALL SELECT 7, @antes, 'T', @agua, '', 1.00) l
  LEFT JOIN alm_materiales m ON l.t = 'M' AND m.Desc_Larga = l.d;

UPDATE prg_tablas t
  JOIN (SELECT 'CAT00' AS c, @cat00 + 2 AS v UNION ALL SELECT 'OPE01', @ope01 + 2 UNION ALL SELECT 'OPE02', @ope02 + 5
        UNION ALL SELECT 'OPE03', @ope03 + 10 UNION ALL SELECT 'PSP04', @psp04 + 3 UNION ALL SELECT 'PSP05', @psp05 + 7) k
    ON t.Id_Tabla = k.c
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);
